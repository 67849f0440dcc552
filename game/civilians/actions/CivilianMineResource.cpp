/*
 * Runs a miner's cycle at its work spot: walk there, face it, mine, pause, mine again.
 * OnFixedUpdate turns the miner once the path has ended, and OnUpdate starts the first run when it
 * both faces the spot and stands close enough. From then on the end of each run leads to
 * OnWorkDone, which stores the yield and either arms a pause before the next StartWorking or gives
 * up the spot and goes to unload.
 */
#include "game/civilians/actions/CivilianMineResource.h"

#include "engine/scene/World.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianStates.h"
#include "game/civilians/MineWorkSpot.h"

namespace halvorn {

namespace {

constexpr float MIN_PAUSE = 0.3f;
constexpr float MAX_PAUSE = 0.5f;

}  // namespace

void CivilianMineResource::OnStart() {
    Cache().CurrentSpeed = GemWorkSpeed();
    // Entering with a full stack skips the walk, as there would be no room for what is mined.
    if (GemStackIsFull()) {
        ChangeState(CivilianStates::UnloadResource);
        return;
    }
    WalkToSpot();
}

void CivilianMineResource::WalkToSpot() {
    _isWorking = false;
    _isLookingSpot = false;
    Cache().CurrentPathIndex = 0;
    WalkToCurrentWorkSpot();
}

void CivilianMineResource::OnFixedUpdate() {
    const CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    if (!Cache().ReachTarget || spot == nullptr) return;
    _isLookingSpot = FaceSpot(spot->GetTransform());
}

void CivilianMineResource::OnUpdate() {
    const CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    const ::halvorn::Transform* self = Self();
    if (!Cache().ReachTarget || _isWorking || !_isLookingSpot || spot == nullptr || self == nullptr) return;
    // The path's end may lie off the spot itself; beyond SPOT_REACH the miner asks for a new path
    // instead of mining from afar.
    if (Vector3::Distance(self->Position(), spot->GetTransform().Position()) <= SPOT_REACH) {
        StartWorking();
        return;
    }
    Cache().CurrentSpeed = GemWorkSpeed();
    if (GemStackIsFull()) {
        ChangeState(CivilianStates::UnloadResource);
        return;
    }
    WalkToSpot();
}

void CivilianMineResource::StartWorking() {
    CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    if (spot == nullptr) return;
    _isWorking = true;
    if (CivilianAnimator* animator = Animator()) animator->SetMiningAnimation(true);
    // Listening starts before the run does, so that even a run that ends at once is heard.
    _workDone.Listen(*spot, WhileInUse([this] { OnWorkDone(); }));
    spot->StartProcessing();
}

void CivilianMineResource::OnWorkDone() {
    CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    CivilianGemStackArea* stack = GemStack();
    if (auto* mine = dynamic_cast<MineWorkSpot*>(spot); mine != nullptr && stack != nullptr)
        mine->GatherResource(*stack);
    _workDone.Stop();
    if (CivilianAnimator* animator = Animator()) animator->SetMiningAnimation(false);
    if (!GemStackIsFull()) {
        World* world = GetWorld();
        if (world == nullptr) return;
        // _isWorking stays true through the pause, which keeps OnUpdate from starting a second run
        // in the meantime.
        _pause = After(world->GetRandom().Range(MIN_PAUSE, MAX_PAUSE), [this] { StartWorking(); });
        return;
    }
    // The spot is vacated while the cache still refers to it, and both happen before the state
    // changes, so the unloading miner no longer holds a place.
    if (spot != nullptr) spot->Vacate();
    Cache().CurrentWorkSpot = {};
    ChangeState(CivilianStates::UnloadResource);
}

void CivilianMineResource::OnEnd() {
    // A pause armed in this visit ends with it: a miner set free mid-pause does not go back to work.
    _pause.Kill();
    _workDone.Stop();
}

}  // namespace halvorn
