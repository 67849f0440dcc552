/*
 * Adds the weapon types to a type registry in one call, each under a string spelled like its
 * class. The registry comes in by reference and nothing is kept here, so the caller decides when
 * the types are added and to which registry. TypeBuilder.h is included because headers such as
 * PlayerWeapon.h only declare that template.
 */
#include "game/weapons/RegisterWeaponTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/weapons/BowAttack.h"
#include "game/weapons/ChainsawAttack.h"
#include "game/weapons/ChargedAttack.h"
#include "game/weapons/ChargedFireController.h"
#include "game/weapons/ChargingAttackCore.h"
#include "game/weapons/ContactAttack.h"
#include "game/weapons/ContactAttackTrigger.h"
#include "game/weapons/ContinuousAttack.h"
#include "game/weapons/ContinuousFireController.h"
#include "game/weapons/DPSText.h"
#include "game/weapons/EnemyWeapon.h"
#include "game/weapons/ExplosiveHitController.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/HitAnimationFireController.h"
#include "game/weapons/HitController.h"
#include "game/weapons/KnockBackHitController.h"
#include "game/weapons/MeleeAttack.h"
#include "game/weapons/MeleeFireController.h"
#include "game/weapons/MultipleTargetSelector.h"
#include "game/weapons/PlayerFireRateController.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/PrjMoveBhvDirectional.h"
#include "game/weapons/PrjMoveBhvPhysicsBody.h"
#include "game/weapons/PrjMoveBhvTarget.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/ProjectileHitController.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "game/weapons/ProjectileHitControllerJumpingBullet.h"
#include "game/weapons/ProjectileMovementCore.h"
#include "game/weapons/ProjectileShell.h"
#include "game/weapons/ProjectileWithTargetAttack.h"
#include "game/weapons/ShurikenAttack.h"
#include "game/weapons/ShurikenFireController.h"
#include "game/weapons/TargetSelectorInSphere.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponDataLoader.h"
#include "game/weapons/WeaponSelector.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

// A new weapon type needs its header above and a Register line here. The compiler checks the type
// but not the string: a typo still builds, and renaming a class leaves the old string in place.
void RegisterWeaponTypes(TypeRegistry& registry) {
    registry.Register<WeaponSo>("WeaponSo");
    registry.Register<DPSText>("DPSText");
    registry.Register<WeaponCore>("WeaponCore");
    registry.Register<PlayerWeapon>("PlayerWeapon");
    registry.Register<EnemyWeapon>("EnemyWeapon");
    registry.Register<WeaponAttackCore>("WeaponAttackCore");
    // Comes after WeaponAttackCore, which its Reflect names as base. PlayerWeapon,
    // PlayerFireRateController and the projectile types below follow their bases in the same way,
    // so a base is already registered when a type that names it arrives.
    registry.Register<ProjectileAttack>("ProjectileAttack");
    registry.Register<FireControllerCore>("FireControllerCore");
    registry.Register<PlayerFireRateController>("PlayerFireRateController");
    registry.Register<WeaponTargetSelector>("WeaponTargetSelector");
    registry.Register<TargetSelectorInSphere>("TargetSelectorInSphere");
    registry.Register<MultipleTargetSelector>("MultipleTargetSelector");
    registry.Register<WeaponSelector>("WeaponSelector");
    registry.Register<WeaponDataLoader>("WeaponDataLoader");
    // Abstract, as HandleMovement is pure virtual, so no object of this exact type can exist; it
    // is here as the base that the concrete movements name in their Reflect.
    registry.Register<ProjectileMovementCore>("ProjectileMovementCore");
    registry.Register<PrjMoveBhvDirectional>("PrjMoveBhvDirectional");
    registry.Register<PrjMoveBhvTarget>("PrjMoveBhvTarget");
    registry.Register<HitController>("HitController");
    // The two variants after it get Lifetime through this base and list only their own additions
    // in Reflect.
    registry.Register<ProjectileHitController>("ProjectileHitController");
    registry.Register<ProjectileHitControllerDelayedBullets>("ProjectileHitControllerDelayedBullets");
    registry.Register<ProjectileHitControllerJumpingBullet>("ProjectileHitControllerJumpingBullet");

    // Adds no field of its own to ProjectileAttack, but needs its own entry to be known under its
    // own name.
    registry.Register<ProjectileWithTargetAttack>("ProjectileWithTargetAttack");
    registry.Register<ShurikenAttack>("ShurikenAttack");
    registry.Register<ChargingAttackCore>("ChargingAttackCore");
    registry.Register<BowAttack>("BowAttack");
    registry.Register<ChargedAttack>("ChargedAttack");
    // Stands apart from the other movements but shares their base, registered further up.
    registry.Register<PrjMoveBhvPhysicsBody>("PrjMoveBhvPhysicsBody");
    registry.Register<ExplosiveHitController>("ExplosiveHitController");
    // Its Reflect names no base, so its place in the list does not depend on another entry.
    registry.Register<ProjectileShell>("ProjectileShell");
    registry.Register<KnockBackHitController>("KnockBackHitController");

    registry.Register<ChargedFireController>("ChargedFireController");
    registry.Register<ContinuousFireController>("ContinuousFireController");
    registry.Register<HitAnimationFireController>("HitAnimationFireController");
    registry.Register<ShurikenFireController>("ShurikenFireController");
    registry.Register<MeleeFireController>("MeleeFireController");
    registry.Register<ContactAttack>("ContactAttack");
    registry.Register<ContactAttackTrigger>("ContactAttackTrigger");
    registry.Register<ContinuousAttack>("ContinuousAttack");
    registry.Register<ChainsawAttack>("ChainsawAttack");
    registry.Register<MeleeAttack>("MeleeAttack");
}

}  // namespace halvorn
