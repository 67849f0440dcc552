/*
 * Lets a civilian load gems from a cart. It walks to its cart spot and faces it; OnUpdate then
 * calls for the cart until it is active and starts a run of the spot. A run ends through the
 * listener or, when the cart leaves or empties, through OnUpdate, and both lead to OnWorkDone.
 * That gathers gems and either pauses before another run or leaves the spot for unloading.
 */
#include "game/civilians/actions/CivilianWaitResourceCart.h"

#include "engine/scene/World.h"
#include "game/civilians/CartWorkSpot.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianStates.h"
#include "game/civilians/GemCaveController.h"

namespace halvorn {

namespace {

constexpr float MIN_PAUSE = 0.5f;
constexpr float MAX_PAUSE = 0.85f;

// Null for a null spot as well, since dynamic_cast passes null through.
GemCaveController* CartOf(CivilianWorkSpot* spot) {
    auto* cartSpot = dynamic_cast<CartWorkSpot*>(spot);
    return cartSpot != nullptr ? cartSpot->GemCart.Get() : nullptr;
}

}  // namespace

void CivilianWaitResourceCart::OnStart() {
    Cache().CurrentSpeed = GemWorkSpeed();
    WalkToSpot();
}

void CivilianWaitResourceCart::WalkToSpot() {
    _isWorking = false;
    _isLookingSpot = false;
    WalkToCurrentWorkSpot();
}

void CivilianWaitResourceCart::OnFixedUpdate() {
    const CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    if (!Cache().ReachTarget || spot == nullptr) return;
    _isLookingSpot = FaceSpot(spot->GetTransform());
    // Once arrived, FaceSpot alone turns the civilian; the steering of the movement action stays
    // off until a path callback allows it again.
    Cache().CanRotate = false;
}

void CivilianWaitResourceCart::OnUpdate() {
    CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    const ::halvorn::Transform* self = Self();
    if (spot == nullptr || self == nullptr) return;
    GemCaveController* cart = CartOf(spot);
    if (Cache().ReachTarget && !_isWorking && _isLookingSpot) {
        if (dynamic_cast<CartWorkSpot*>(spot) == nullptr) return;
        // Arrived but still out of reach: walk again rather than load from a distance.
        if (Vector3::Distance(self->Position(), spot->GetTransform().Position()) > SPOT_REACH) {
            Cache().CurrentSpeed = GemWorkSpeed();
            WalkToSpot();
            return;
        }
        if (cart != nullptr && cart->IsCartActive) {
            StartWorking();
        } else if (cart != nullptr) {
            // The cart refuses while it is out or still holds gems.
            cart->StartProcessing();
        }
    }
    // Tested in the same update that starts the work, so an active cart with no gems ends it at
    // once instead of after a full run.
    if (_isWorking && cart != nullptr && (!cart->IsCartActive || cart->CurrentGemCount <= 0)) OnWorkDone();
}

void CivilianWaitResourceCart::StartWorking() {
    CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    // Also reached after a pause, by which time the cached spot may be gone or of another kind;
    // the civilian then looks for work afresh.
    if (dynamic_cast<CartWorkSpot*>(spot) == nullptr) {
        ChangeState(CivilianStates::FindWorkArea);
        return;
    }
    _isWorking = true;
    if (CivilianAnimator* animator = Animator()) animator->SetGatheringAnimation(true);
    // Listening comes first, so that the end of a very short run is not missed.
    _workDone.Listen(*spot, WhileInUse([this] { OnWorkDone(); }));
    spot->StartProcessing();
}

void CivilianWaitResourceCart::LeaveSpot() {
    // Vacated before the cache forgets the spot, as the reference is the only way to it here.
    if (CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get()) spot->Vacate();
    Cache().CurrentWorkSpot = {};
    ChangeState(CivilianStates::UnloadResource);
}

void CivilianWaitResourceCart::OnWorkDone() {
    _workDone.Stop();
    if (CivilianAnimator* animator = Animator()) animator->SetGatheringAnimation(false);
    CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    if (GemCaveController* cart = CartOf(spot)) {
        if (CivilianGemStackArea* stack = GemStack()) cart->GatherResources(*stack);
        // An empty cart ends the visit even with a part-filled stack. A civilian that got nothing
        // passes through unloading, whose first update finds a count of zero and sends it to find
        // work.
        if (GemStackIsFull() || cart->CurrentGemCount <= 0) {
            LeaveSpot();
            return;
        }
    }
    // OnWorkDone can run again while a pause is pending, so the old one is killed and a single
    // next run stays armed.
    _pause.Kill();
    World* world = GetWorld();
    if (world == nullptr) return;
    _pause = After(world->GetRandom().Range(MIN_PAUSE, MAX_PAUSE), [this] { StartWorking(); });
}

void CivilianWaitResourceCart::OnEnd() {
    _pause.Kill();
    _workDone.Stop();
}

}  // namespace halvorn
