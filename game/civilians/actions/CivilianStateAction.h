#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"
#include "game/agents/StateAction.h"
#include "game/agents/StateKey.h"
#include "game/civilians/CivilianBrain.h"

namespace halvorn {

class CivilianAIController;
class CivilianAnimator;
class CivilianGemStackArea;
class Rigidbody;
class World;

// An action of a civilian's states. It works only through the brain: the references and the cache that
// the civilian's other actions share.
class CivilianStateAction : public StateAction {
public:
    explicit CivilianStateAction(std::shared_ptr<CivilianBrain> brain) : _brain(std::move(brain)) {}

protected:
    static constexpr float SPOT_REACH = 0.5f;

    CivilianBrain& Brain() const { return *_brain; }
    CivilianBrain::CivilianAIReferences& Refs() const { return _brain->Refs; }
    CivilianBrain::CivilianCacheData& Cache() const { return _brain->Cache; }
    CivilianAIController* Controller() const;
    CivilianAnimator* Animator() const;
    CivilianGemStackArea* GemStack() const;
    Rigidbody* Body() const;
    ::halvorn::Transform* Self() const { return Refs().Transform.Get(); }
    // None when the civilian is gone.
    World* GetWorld() const;
    void ChangeState(StateKey state) const;
    // The frame time, or the physics step inside a physics step.
    float DeltaTime() const;
    float RotationSpeed() const;
    float MovementSpeed() const;
    float GemWorkSpeed() const;
    bool GemStackIsFull() const;

    // Calls `action` after `seconds` of game time unless this use of the civilian is over by then.
    TweenHandle After(float seconds, std::function<void()> action) const;
    // `action`, made to do nothing once this use of the civilian is over (pooled or destroyed).
    std::function<void()> WhileInUse(std::function<void()> action) const;
    // Turns the body toward `target` by `factor` of the way, about the vertical axis only.
    void TurnTowards(Quaternion target, float factor) const;
    // Once the path end is reached: turns toward the spot's rotation and tells whether it faces it.
    bool FaceSpot(const ::halvorn::Transform& spot) const;
    // Asks for a path to the civilian's work spot; the civilian is not there until it has walked it, and
    // may turn once it has.
    void WalkToCurrentWorkSpot() const;

    std::shared_ptr<CivilianBrain> _brain;
};

}  // namespace halvorn
