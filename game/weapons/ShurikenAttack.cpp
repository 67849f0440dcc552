/*
 * Throws a volley of shurikens as a routine, giving each one a collider from the target selector's
 * list. StartAttack checks the references and the weapon data, starts Throw, then raises the event
 * and plays the sound once for the whole volley. Throw spawns through ProjectileLauncher, hands
 * the target to the projectile's movement and has point-blank hits settled. The data comes from
 * the WeaponCore found in OnCreate, so that has to run before the first attack.
 */
#include "game/weapons/ShurikenAttack.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/MultipleTargetSelector.h"
#include "game/weapons/PrjMoveBhvTarget.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void ShurikenAttack::Reflect(TypeBuilder<ShurikenAttack>& builder) {
    builder.Base<WeaponAttackCore>()
        .Field("BulletSpawnPoint", &ShurikenAttack::BulletSpawnPoint)
        .Field("OwnerTransform", &ShurikenAttack::OwnerTransform)
        .Field("FireEvent", &ShurikenAttack::FireEvent)
        .Field("MultipleTargetSelector", &ShurikenAttack::MultipleTargetSelector)
        .Field("ProjectileDelay", &ShurikenAttack::ProjectileDelay);
}

void ShurikenAttack::OnCreate() {
    if (auto* core = GetComponent<WeaponCore>()) _weaponCoreRef = core->Handle<WeaponCore>();
}

void ShurikenAttack::StartAttack() {
    WeaponCore* core = _weaponCoreRef.Get();
    WeaponSo* data = core != nullptr ? core->WeaponData : nullptr;
    if (data == nullptr || !BulletSpawnPoint || !OwnerTransform || !MultipleTargetSelector) {
        Log::Error(
            "ShurikenAttack needs weapon data, a BulletSpawnPoint, an OwnerTransform and a "
            "MultipleTargetSelector",
            GetGameObject().Name());
        return;
    }
    // Throw holds this reference across its waits, so the WeaponSo has to outlive the routine.
    StartRoutine(Throw(*data));
    FireEvent.Invoke();
    if (data->PlayFireSound) AudioManager::Play(data->FireSound);
}

Routine ShurikenAttack::Throw(WeaponSo& data) {
    // The routine stops with this component, so the references below are read fresh after every wait.
    Vector3 direction = OwnerTransform->Forward();
    // A ProjectileCount of zero or less throws nothing, though the event and the sound still go
    // out.
    for (int32_t i = 0; i < data.ProjectileCount; ++i) {
        const halvorn::MultipleTargetSelector* selector = MultipleTargetSelector.Get();
        const Transform* spawnPoint = BulletSpawnPoint.Get();
        // An empty list ends the volley, which also keeps the modulo below from dividing by zero.
        if (selector == nullptr || spawnPoint == nullptr || selector->Targets.empty()) co_return;
        Collider* target = selector->Targets[static_cast<size_t>(i) % selector->Targets.size()].Get();
        const HealthBase* health =
            target != nullptr ? target->GetGameObject().GetComponent<HealthBase>() : nullptr;
        if (health != nullptr && health->IsAlive()) {
            // The spread starts from the previous throw's direction, so deviations carry on
            // through the volley. This sets only the launch direction; following the target is
            // left to PrjMoveBhvTarget.
            direction = ProjectileAttack::Spread(direction, data.SpreadAngle, GetWorld().GetRandom());
            const Vector3 position = spawnPoint->Position();
            Ref<HitController> shuriken =
                ProjectileLauncher::Spawn(*this, data, position, Quaternion::LookRotation(direction));
            // A failed spawn ends the whole volley, not just this throw.
            if (!shuriken) co_return;
            Transform& node = target->GetTransform();
            if (auto* movement = shuriken->GetComponent<PrjMoveBhvTarget>()) movement->SetTarget(&node);
            ProjectileLauncher::HitIfPointBlank(*shuriken, position, &node, DamageType::None);
        }
        co_await WaitSeconds{ProjectileDelay};
    }
}

}  // namespace halvorn
