/*
 * Turns a civilian loose in the freedom area. OnStart ends its work animations, clears the shared
 * cache, takes up the area and leaves the player's trail; OnUpdate then alternates between
 * standing still and asking for a path to another random point. The walk itself happens elsewhere
 * and is seen here only through the cache's ReachTarget.
 */
#include "game/civilians/actions/CivilianFreedom.h"

#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianTrail.h"
#include "game/civilians/FreedomArea.h"

namespace halvorn {

void CivilianFreedom::OnStart() {
    if (CivilianGemStackArea* stack = GemStack()) stack->GetGameObject().SetActive(false);
    Brain().ActiveAIMovement();
    if (CivilianAnimator* animator = Animator()) {
        animator->SetGatheringAnimation(false);
        animator->SetMiningAnimation(false);
    }
    // Comes before the speed and the area are stored, so that the reset cannot take them away
    // again.
    Cache().Reset();
    Cache().CurrentSpeed = MovementSpeed();
    World* world = GetWorld();
    if (world == nullptr) return;
    if (FreedomArea* area = world->FirstLiveObjectOfType<FreedomArea>()) {
        Cache().CurrentFreedomArea = area->Handle<FreedomArea>();
        Brain().SetParent(&area->GetTransform());
    }
    // Drawn once per entry into the state: a civilian that draws 12 s waits 12 s at every stop of
    // this visit.
    _waitTime = world->GetRandom().Range(MIN_WAIT, MAX_WAIT);
    WalkToRandomPoint();
    if (CivilianAIController* civilian = Controller())
        CivilianTrail::Of(*world).RemoveCivilianFromFollow(*civilian);
}

void CivilianFreedom::WalkToRandomPoint() {
    const FreedomArea* area = Cache().CurrentFreedomArea.Get();
    if (area == nullptr) return;
    const std::weak_ptr<CivilianBrain> brain = _brain;
    Brain().SetPath(area->GetRandomPointOnArea(), [brain] {
        if (auto held = brain.lock()) held->Cache.CanRotate = true;
    });
}

void CivilianFreedom::OnUpdate() {
    if (!Cache().ReachTarget) return;
    // Only time spent at the target counts, so a long walk does not shorten the wait.
    _elapsed += DeltaTime();
    if (_elapsed <= _waitTime) return;
    _elapsed = 0.0f;
    WalkToRandomPoint();
}

}  // namespace halvorn
