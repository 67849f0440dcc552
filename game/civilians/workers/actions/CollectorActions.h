#pragma once

#include <memory>
#include <utility>

#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "game/agents/StateAction.h"
#include "game/civilians/workers/CollectorBrain.h"
#include "game/civilians/workers/actions/WorkerMovement.h"

namespace halvorn::CollectorActions {

// The base of the money worker's actions: they share the brain, and the pauses they arm before their own
// next step end with the visit of their state.
class CollectorAction : public StateAction, public std::enable_shared_from_this<CollectorAction> {
public:
    explicit CollectorAction(std::shared_ptr<CollectorBrain> brain) : _brain(std::move(brain)) {}

    void OnEnd() override;

protected:
    // Runs `call` on this action after `seconds` of game time, unless the visit ended or the worker
    // went away first.
    template <class A>
    void Pause(float seconds, void (A::*call)());
    // Asks for a path to `target` and sets the flag once a path came.
    template <class A>
    void RequestPathTo(Vector3 target, bool A::*calculated);

    std::shared_ptr<CollectorBrain> _brain;

private:
    TweenHandle _pause;
};

template <class A>
void CollectorAction::Pause(float seconds, void (A::*call)()) {
    std::weak_ptr<CollectorAction> weak = weak_from_this();
    _pause.Kill();
    _pause = _brain->After(seconds, [weak, call] {
        if (const std::shared_ptr<CollectorAction> self = weak.lock()) (static_cast<A&>(*self).*call)();
    });
}

template <class A>
void CollectorAction::RequestPathTo(Vector3 target, bool A::*calculated) {
    std::weak_ptr<CollectorAction> weak = weak_from_this();
    _brain->RequestPath(target, [weak, calculated](bool found) {
        const std::shared_ptr<CollectorAction> self = weak.lock();
        if (found && self) static_cast<A&>(*self).*calculated = true;
    });
}

template <class A>
std::shared_ptr<A> Make(std::shared_ptr<CollectorBrain> brain) {
    return std::make_shared<A>(std::move(brain));
}

// Walks to a point near home, then starts looking for money.
class Idle : public CollectorAction {
public:
    using CollectorAction::CollectorAction;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    bool _isPathCalculated = false;
};

// Looks for money every SEARCH_INTERVAL seconds and walks to the first note it may take; goes home
// FULL_DELAY seconds after its stack fills up, or at once when nothing is left around while it carries
// something.
class GatherResource : public CollectorAction {
public:
    static constexpr float SEARCH_INTERVAL = 0.25f;
    static constexpr float FULL_DELAY = 0.4f;

    using CollectorAction::CollectorAction;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void CheckTarget();
    void OnItemAdded();
    void GoHome();

    float _elapsedTime = 0.0f;
    bool _isFull = false;
    SubscriptionToken _added;
};

// Walks home and pays the stack in; once it is empty the worker goes looking again. A transfer refused
// because the last one is still sending its items is tried again.
class UnloadResource : public CollectorAction {
public:
    static constexpr float TRANSFER_DELAY = 0.3f;
    static constexpr float GATHER_DELAY = 0.25f;

    using CollectorAction::CollectorAction;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void Transfer();
    void OnItemRemoved();
    void GoGather();

    bool _isPathCalculated = false;
    bool _isTransferBegin = false;
    SubscriptionToken _removed;
};

// The money worker's walking: the carry worker's, without its switch of the stack.
class Movement : public WorkerMovement {
public:
    using WorkerMovement::WorkerMovement;
};

}  // namespace halvorn::CollectorActions
