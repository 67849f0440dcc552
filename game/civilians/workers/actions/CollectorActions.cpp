/*
 * Runs the money worker's round: walk near home, gather notes, walk home, pay in, gather again.
 * Each action moves on through ChangeState, driven by per-frame checks, stack events or a pause.
 * OnStart resets the flags of a visit, and OnEnd drops its pause, subscription and path, so one
 * action object can serve many visits.
 */
#include "game/civilians/workers/actions/CollectorActions.h"

#include "engine/scene/World.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CollectorStates.h"
#include "game/civilians/workers/CollectorWorkerMoneyStackToInventory.h"

namespace halvorn::CollectorActions {

void CollectorAction::OnEnd() {
    _pause.Kill();
}

// The target is home plus a random offset of at most one unit. Without a world or a home no path
// is asked for, the flag stays false and the worker remains in this state.
void Idle::OnStart() {
    _isPathCalculated = false;
    World* world = _brain->GetWorld();
    const ::halvorn::Transform* home = _brain->Refs.BasePos.Get();
    if (world == nullptr || home == nullptr) return;
    RequestPathTo(home->Position() + world->GetRandom().InsideUnitSphere(), &Idle::_isPathCalculated);
}

void Idle::OnUpdate() {
    if (_isPathCalculated && _brain->Cache.ReachTarget) _brain->ChangeState(CollectorStates::GatherResources);
}

void Idle::OnEnd() {
    CollectorAction::OnEnd();
    _brain->DropPath();
}

void GatherResource::OnStart() {
    _elapsedTime = 0.0f;
    _isFull = false;
    // The token check keeps this to one subscription at a time. The handler holds only a weak
    // pointer, so the event does not keep the action alive.
    if (CarryWorkerStackArea* stack = _brain->Stack(); stack != nullptr && _added.IsNone()) {
        std::weak_ptr<CollectorAction> weak = weak_from_this();
        _added = stack->OnStackAdded.Subscribe([weak] {
            if (const std::shared_ptr<CollectorAction> self = weak.lock())
                static_cast<GatherResource&>(*self).OnItemAdded();
        });
    }
}

void GatherResource::OnUpdate() {
    const World* world = _brain->GetWorld();
    if (world == nullptr) return;
    _elapsedTime += world->GetTime().DeltaTime();
    if (_elapsedTime < SEARCH_INTERVAL) return;
    // Back to zero rather than less the interval: a frame of 0.6 s brings one search, not two.
    _elapsedTime = 0.0f;
    CheckTarget();
}

void GatherResource::CheckTarget() {
    if (_isFull) return;
    const size_t detected = _brain->DetectMoney();
    // Detected money ends the look here even when no note may be taken, so the early way home
    // needs nothing detected at all.
    if (detected > 0) {
        Vector3 note;
        if (_brain->FirstCollectible(detected, note)) _brain->RequestPath(note);
        return;
    }
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (stack != nullptr && stack->CountInStack >= 1) _brain->ChangeState(CollectorStates::UnloadResources);
}

void GatherResource::OnItemAdded() {
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (_isFull || stack == nullptr || !stack->IsFull()) return;
    // Latches for the rest of the visit: further items do not restart the pause, and CheckTarget
    // asks for no new path while it runs.
    _isFull = true;
    Pause(FULL_DELAY, &GatherResource::GoHome);
}

void GatherResource::GoHome() {
    _brain->ChangeState(CollectorStates::UnloadResources);
}

void GatherResource::OnEnd() {
    CollectorAction::OnEnd();
    if (CarryWorkerStackArea* stack = _brain->Stack(); stack != nullptr && !_added.IsNone())
        stack->OnStackAdded.Unsubscribe(_added);
    // An empty token is what lets the next OnStart subscribe again.
    _added = {};
    _brain->DropPath();
}

void UnloadResource::OnStart() {
    _isPathCalculated = false;
    _isTransferBegin = false;
    if (const ::halvorn::Transform* home = _brain->Refs.BasePos.Get())
        RequestPathTo(home->Position(), &UnloadResource::_isPathCalculated);
    if (CarryWorkerStackArea* stack = _brain->Stack(); stack != nullptr && _removed.IsNone()) {
        std::weak_ptr<CollectorAction> weak = weak_from_this();
        _removed = stack->OnStackRemoved.Subscribe([weak] {
            if (const std::shared_ptr<CollectorAction> self = weak.lock())
                static_cast<UnloadResource&>(*self).OnItemRemoved();
        });
    }
}

void UnloadResource::OnUpdate() {
    if (!_isPathCalculated || !_brain->Cache.ReachTarget || _isTransferBegin) return;
    // Both flags change so that later frames do not arm the pause again. Pause kills the one
    // before it, so arming it every frame would keep putting Transfer off.
    _isPathCalculated = false;
    _isTransferBegin = true;
    Pause(TRANSFER_DELAY, &UnloadResource::Transfer);
}

void UnloadResource::Transfer() {
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (stack == nullptr || !_isTransferBegin) return;
    // Nothing to pay in: no item will leave to say the stack is empty.
    if (stack->CountInStack <= 0) {
        _isTransferBegin = false;
        Pause(GATHER_DELAY, &UnloadResource::GoGather);
        return;
    }
    // If the last item leaves during this call, OnItemRemoved clears _isTransferBegin and arms
    // GoGather, and the check below then leaves that pause alone.
    if (CollectorWorkerMoneyStackToInventory* transfer = _brain->Refs.StackToInventory.Get())
        transfer->TransferStacks();
    // Refused (the last transfer still sends its items) or nowhere to pay: try again.
    if (_isTransferBegin && stack->CountInStack > 0) Pause(TRANSFER_DELAY, &UnloadResource::Transfer);
}

void UnloadResource::OnItemRemoved() {
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (!_isTransferBegin || stack == nullptr || stack->CountInStack > 0) return;
    _isTransferBegin = false;
    // Takes the place of a Transfer retry that may still be waiting, since an action has a single
    // pause.
    Pause(GATHER_DELAY, &UnloadResource::GoGather);
}

void UnloadResource::GoGather() {
    _brain->ChangeState(CollectorStates::GatherResources);
}

void UnloadResource::OnEnd() {
    CollectorAction::OnEnd();
    if (CarryWorkerStackArea* stack = _brain->Stack(); stack != nullptr && !_removed.IsNone())
        stack->OnStackRemoved.Unsubscribe(_removed);
    _removed = {};
    _brain->DropPath();
}

}  // namespace halvorn::CollectorActions
