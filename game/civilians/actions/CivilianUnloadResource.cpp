/*
 * Takes a civilian's gems to the delivery area. OnStart finds the area and calls TrySetPath, which
 * keeps retrying on a timer while there is no area or it is full, and otherwise waits a short
 * random moment before asking for the path. OnUpdate does not hand over gems itself; it watches
 * the stack's count and leaves for FindWorkArea when that reaches zero.
 */
#include "game/civilians/actions/CivilianUnloadResource.h"

#include "engine/scene/World.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianStates.h"
#include "game/economy/stacks/GemDeliveryArea.h"

namespace halvorn {

namespace {

constexpr float MIN_WAIT = 0.4f;
constexpr float MAX_WAIT = 0.55f;

}  // namespace

void CivilianUnloadResource::OnStart() {
    Cache().CurrentSpeed = GemWorkSpeed();
    _isWaitingTakeGem = false;
    World* world = GetWorld();
    // An area found on an earlier visit is kept as long as its reference is live.
    if (Cache().GemUnloadArea.Get() == nullptr && world != nullptr) {
        if (GemDeliveryArea* area = world->FirstLiveObjectOfType<GemDeliveryArea>())
            Cache().GemUnloadArea = area->Handle<GemDeliveryArea>();
    }
    if (CivilianAnimator* animator = Animator()) animator->SetActiveIK(true);
    TrySetPath();
}

void CivilianUnloadResource::TrySetPath() {
    GemDeliveryArea* area = Cache().GemUnloadArea.Get();
    // No pile (yet) holds the miner as a full one does.
    if (area == nullptr || area->IsFull()) {
        // Dropping the path halts a walk already under way, as movement does nothing without one.
        Cache().CurrentPath.reset();
        Cache().CurrentSpeed = 0.0f;
        if (CivilianAnimator* animator = Animator()) animator->SetMovementAnimation(0.0f);
        _retry = After(FULL_RETRY, [this] { TrySetPath(); });
        return;
    }
    // Cleared only in OnStart, so one visit arms one pause at most.
    if (_isWaitingTakeGem) return;
    _isWaitingTakeGem = true;
    World* world = GetWorld();
    if (world == nullptr) return;
    _pause = After(world->GetRandom().Range(MIN_WAIT, MAX_WAIT), [this] {
        GemDeliveryArea* pile = Cache().GemUnloadArea.Get();
        if (pile == nullptr) return;
        // Waiting at a full pile set the speed to zero, so it has to be restored before the walk.
        Cache().CurrentSpeed = GemWorkSpeed();
        const std::weak_ptr<CivilianBrain> brain = _brain;
        Brain().SetPath(pile->GetTransform().Position(), [brain] {
            if (auto held = brain.lock()) held->Cache.CanRotate = true;
        });
    });
}

void CivilianUnloadResource::OnUpdate() {
    const CivilianGemStackArea* stack = GemStack();
    if (stack != nullptr && stack->CountInStack <= 0) ChangeState(CivilianStates::FindWorkArea);
}

void CivilianUnloadResource::OnEnd() {
    if (CivilianAnimator* animator = Animator()) animator->SetActiveIK(false);
    // Either timer could otherwise still fire in the next state and send the civilian back to the
    // pile.
    _retry.Kill();
    _pause.Kill();
}

}  // namespace halvorn
