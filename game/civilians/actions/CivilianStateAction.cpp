/*
 * Gives the civilian's actions their common tools: lookups through the shared brain, delayed
 * calls, turning, and the walk to a work spot. The lookups return null, zero or false when their
 * target is missing, so that callers can go on without a special case. Callbacks that outlive a
 * call are guarded in two ways: WhileInUse checks that the civilian is still in the same use, and
 * path callbacks hold the brain weakly.
 */
#include "game/civilians/actions/CivilianStateAction.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianData.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianWorkSpot.h"

namespace halvorn {

namespace {

// A dot product this high means about 0.16 degrees or less between the two rotations.
constexpr float FACING_DOT = 0.999999f;
constexpr float FACING_DEGREES = 3.0f;

}  // namespace

CivilianAIController* CivilianStateAction::Controller() const {
    return Refs().Controller.Get();
}

CivilianAnimator* CivilianStateAction::Animator() const {
    return Refs().Animator.Get();
}

CivilianGemStackArea* CivilianStateAction::GemStack() const {
    return Refs().GemStackArea.Get();
}

Rigidbody* CivilianStateAction::Body() const {
    return Refs().Rb.Get();
}

World* CivilianStateAction::GetWorld() const {
    const CivilianAIController* controller = Controller();
    return controller != nullptr ? &controller->GetWorld() : nullptr;
}

void CivilianStateAction::ChangeState(StateKey state) const {
    if (CivilianAIController* controller = Controller()) controller->ChangeState(state);
}

float CivilianStateAction::DeltaTime() const {
    const World* world = GetWorld();
    // Without a world the step is zero, so movement and turning scaled by it stand still.
    return world != nullptr ? world->GetTime().DeltaTime() : 0.0f;
}

float CivilianStateAction::RotationSpeed() const {
    return Refs().Config != nullptr ? Refs().Config->RotationSpeed : 0.0f;
}

float CivilianStateAction::MovementSpeed() const {
    return Refs().Config != nullptr ? Refs().Config->MovementSpeed : 0.0f;
}

float CivilianStateAction::GemWorkSpeed() const {
    return Refs().Config != nullptr ? Refs().Config->GemWorkSpeed : 0.0f;
}

bool CivilianStateAction::GemStackIsFull() const {
    const CivilianGemStackArea* stack = GemStack();
    // A missing stack counts as not full, so it never sends a civilian off to unload.
    return stack != nullptr && stack->IsFull();
}

std::function<void()> CivilianStateAction::WhileInUse(std::function<void()> action) const {
    CivilianAIController* controller = Controller();
    // An empty lambda rather than an empty std::function, since calling the latter would throw.
    if (controller == nullptr) return [] {};
    const Ref<CivilianAIController> owner = controller->Handle<CivilianAIController>().Leased();
    // The owner is tested before the action runs, because callers pass lambdas that capture a bare
    // this.
    return [owner, action = std::move(action)] {
        if (owner.Get() != nullptr) action();
    };
}

TweenHandle CivilianStateAction::After(float seconds, std::function<void()> action) const {
    World* world = GetWorld();
    if (world == nullptr) return {};
    return world->Tweens().DelayedCall(seconds, WhileInUse(std::move(action)));
}

void CivilianStateAction::TurnTowards(Quaternion target, float factor) const {
    ::halvorn::Transform* self = Self();
    if (self == nullptr) return;
    Rigidbody* body = Body();
    // With a rigidbody, its own rotation is both read and written, so the turn goes through
    // physics and does not compete with the transform.
    const Quaternion current = body != nullptr ? body->Rotation() : self->Rotation();
    const Quaternion turned = Quaternion::Slerp(current, target, factor);
    // Only the heading survives; any pitch or roll from the target or the blend is dropped.
    const Quaternion upright = Quaternion::Euler(0.0f, turned.EulerAngles().y, 0.0f);
    if (body != nullptr) {
        body->MoveRotation(upright);
    } else {
        self->SetRotation(upright);
    }
}

bool CivilianStateAction::FaceSpot(const ::halvorn::Transform& spot) const {
    const ::halvorn::Transform* self = Self();
    if (self == nullptr) return false;
    const Rigidbody* body = Body();
    const Quaternion current = body != nullptr ? body->Rotation() : self->Rotation();
    const Quaternion target = spot.Rotation();
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation.
    if (std::fabs(Quaternion::Dot(current, target)) > FACING_DOT ||
        Quaternion::Angle(current, target) <= FACING_DEGREES)
        return true;
    // The factor is a share of the remaining angle: speed 10 at a step of 0.02 s gives 0.2, so 50
    // degrees shrink to 40. The answer stays false for this step even if the turn closes the gap.
    TurnTowards(target, RotationSpeed() * DeltaTime());
    return false;
}

void CivilianStateAction::WalkToCurrentWorkSpot() const {
    // Cleared before the path is asked for, or the arrival of the previous walk would pass for
    // this one. With no spot it stays false and the caller keeps waiting.
    Cache().ReachTarget = false;
    const CivilianWorkSpot* spot = Cache().CurrentWorkSpot.Get();
    if (spot == nullptr) return;
    const std::weak_ptr<CivilianBrain> brain = _brain;
    Brain().SetPath(spot->GetTransform().Position(), [brain] {
        if (auto held = brain.lock()) held->Cache.CanRotate = true;
    });
}

}  // namespace halvorn
