/*
 * Decides when the shuriken weapon may swing and when the next swing is due, by overriding two
 * hooks of HitAnimationFireController. Permission needs a living target in the selector's list,
 * the active flag and the two player flags; the beat is counted from frame time.
 */
#include "game/weapons/ShurikenFireController.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"
#include "game/framework/BoolRef.h"
#include "game/weapons/MultipleTargetSelector.h"
#include "game/weapons/WeaponCore.h"

namespace halvorn {

void ShurikenFireController::Reflect(TypeBuilder<ShurikenFireController>& builder) {
    builder.Base<HitAnimationFireController>();
}

void ShurikenFireController::OnCreate() {
    HitAnimationFireController::OnCreate();
    // WeaponCore::OnCreate fills TargetSelector, so it must have run by now, or this controller is
    // left without a target list.
    const WeaponCore* core = GetWeaponCore();
    if (core == nullptr) return;
    if (auto* selector = dynamic_cast<MultipleTargetSelector*>(core->TargetSelector.Get()))
        _multipleTargetSelector = selector->Handle<MultipleTargetSelector>();
}

bool ShurikenFireController::CanSwing() {
    // A flag that is not wired counts as true and does not block the throw.
    const bool outside = IsPlayerOutsideTheBase == nullptr || IsPlayerOutsideTheBase->Value();
    const bool alive = IsPlayerAlive == nullptr || IsPlayerAlive->Value();
    return HasLivingTarget() && IsActive && outside && alive;
}

bool ShurikenFireController::IsSwingDue() {
    const float elapsed = _elapsedFireRateTime + GetWorld().GetTime().DeltaTime();
    // With 0.48 stored and a 0.03 frame, 0.51 reaches the beat: the swing is due and counting
    // restarts from 0, not 0.01.
    if (elapsed < FIRE_RATE) {
        _elapsedFireRateTime = elapsed;
        return false;
    }
    _elapsedFireRateTime = 0.0f;
    return true;
}

bool ShurikenFireController::HasLivingTarget() const {
    const MultipleTargetSelector* selector = _multipleTargetSelector.Get();
    if (selector == nullptr) return false;
    for (const Ref<Collider>& target : selector->Targets) {
        const Collider* collider = target.Get();
        const auto* health = collider != nullptr ? collider->GetComponent<HealthBase>() : nullptr;
        if (health != nullptr && health->IsAlive()) return true;
    }
    return false;
}

}  // namespace halvorn
