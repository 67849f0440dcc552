/*
 * Brings a civilian to its follow slot in the player's trail and attaches it there. OnUpdate runs
 * it over the ground while it is more than SNAP_DISTANCE away; the first update within that
 * distance calls SnapToSlot, which parents it to the slot and tweens the remaining offset to zero.
 * When the turn tween completes, _isChild switches OnUpdate to animation only, since the parent
 * now carries the civilian. OnEnd kills both tweens.
 */
#include "game/civilians/actions/CivilianFollowPlayer.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/civilians/CivilianAnimator.h"

namespace halvorn {

void CivilianFollowPlayer::OnStart() {
    Brain().ActiveFollowMovement();
    _targetReached = false;
    _isChild = false;
    if (CivilianAnimator* animator = Animator()) animator->SetMovementAnimation(1.0f);
    Cache().CurrentSpeed = MovementSpeed();
}

void CivilianFollowPlayer::OnUpdate() {
    ::halvorn::Transform* self = Self();
    ::halvorn::Transform* slot = Cache().PlayerFollowTarget.Get();
    if (self == nullptr || slot == nullptr) return;
    Vector3 position = self->Position();
    position.y = 0.0f;
    const Vector3 target = slot->Position();
    const float distance = Vector3::Distance(position, target);
    if (_isChild) {
        // The follow speed decides first, so a child on a moving slot keeps its run animation
        // although its distance to the slot stays near zero.
        const bool moving = Cache().PlayerFollowSpeed > MOVING_SLOT_SPEED || distance >= SNAP_DISTANCE;
        if (CivilianAnimator* animator = Animator()) animator->SetMovementAnimation(moving ? 1.0f : 0.0f);
        return;
    }
    if (distance > SNAP_DISTANCE) {
        Vector3 flatTarget = target;
        flatTarget.y = 0.0f;
        self->SetPosition(
            Vector3::MoveTowards(position, flatTarget, (MovementSpeed() + EXTRA_SPEED) * DeltaTime()));
        const Quaternion upright = Quaternion::Euler(0.0f, self->EulerAngles().y, 0.0f);
        const Vector3 toSlot = target - self->Position();
        // A zero vector gives LookRotation no direction, so a civilian exactly on its slot keeps
        // its heading. The blend starts from the upright rotation every frame, so a tilt toward a
        // higher or lower slot does not add up.
        const Quaternion look = toSlot.SqrLength() > 0.0f ? Quaternion::LookRotation(toSlot) : upright;
        self->SetRotation(Quaternion::Slerp(upright, look, DeltaTime() * TURN_RATE));
        return;
    }
    if (!_targetReached) {
        // Set before the snap so that later updates inside the distance do not start the tweens
        // again while _isChild is still false.
        _targetReached = true;
        SnapToSlot(*slot);
    }
}

void CivilianFollowPlayer::SnapToSlot(Transform& slot) {
    ::halvorn::Transform* self = Self();
    World* world = GetWorld();
    if (self == nullptr || world == nullptr) return;
    self->SetParent(&slot);
    TweenManager& tweens = world->Tweens();
    _snapMove = NodeTweens::LocalMove(tweens, *self, Vector3::Zero(), SNAP_MOVE_SPEED)
                    .SetSpeedBased()
                    .SetEase(Ease::OutQuad);
    const std::weak_ptr<CivilianBrain> brain = _brain;
    // The turn reports the arrival, not the move: at 150 degrees per second a quarter turn takes
    // 0.6 s, while half a unit at speed 8 takes about 0.06 s.
    _snapTurn = NodeTweens::LocalRotate(tweens, *self, Vector3::Zero(), SNAP_TURN_SPEED)
                    .SetSpeedBased()
                    .SetEase(Ease::OutQuad)
                    .OnComplete([this, brain] {
                        // The action lives as long as the brain's states do.
                        if (!brain.expired()) _isChild = true;
                    });
}

void CivilianFollowPlayer::KillSnap() {
    _snapMove.Kill();
    _snapTurn.Kill();
}

void CivilianFollowPlayer::OnEnd() {
    // A snap that went on after the civilian left its slot would pull it toward its new parent's origin.
    KillSnap();
}

}  // namespace halvorn
