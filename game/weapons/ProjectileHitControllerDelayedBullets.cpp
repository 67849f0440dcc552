/*
 * Holds a projectile back until SetActive(true): IsFlying returns _isActive, and while that is
 * false the base class neither moves, ages nor casts. Enabling and disabling both return it to the
 * held state, with zero scale if StartScaleIsZero is set.
 */
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void ProjectileHitControllerDelayedBullets::Reflect(
    TypeBuilder<ProjectileHitControllerDelayedBullets>& builder) {
    builder.Base<ProjectileHitController>()
        .Field("StartScaleIsZero", &ProjectileHitControllerDelayedBullets::StartScaleIsZero)
        .Operation("SetActive", &ProjectileHitControllerDelayedBullets::SetActive);
}

void ProjectileHitControllerDelayedBullets::OnEnable() {
    ProjectileHitController::OnEnable();
    _isActive = false;
    HideIfGrowing();
}

void ProjectileHitControllerDelayedBullets::OnDisable() {
    _isActive = false;
    _lifetimeTimer = 0.0f;
    HideIfGrowing();
}

void ProjectileHitControllerDelayedBullets::SetActive(bool flag) {
    _isActive = flag;
    // Done for either flag, so the distance it was carried never becomes part of the ray.
    _oldPosition = GetTransform().Position();
}

void ProjectileHitControllerDelayedBullets::HideIfGrowing() {
    if (StartScaleIsZero) GetTransform().SetLocalScale(Vector3::Zero());
}

}  // namespace halvorn
