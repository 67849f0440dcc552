#include "game/weapons/RegisterWeaponTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/weapons/EnemyWeapon.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/MultipleTargetSelector.h"
#include "game/weapons/PlayerFireRateController.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/PrjMoveBhvDirectional.h"
#include "game/weapons/PrjMoveBhvTarget.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/ProjectileHitController.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "game/weapons/ProjectileHitControllerJumpingBullet.h"
#include "game/weapons/ProjectileMovementCore.h"
#include "game/weapons/TargetSelectorInSphere.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponDataLoader.h"
#include "game/weapons/WeaponSelector.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

void RegisterWeaponTypes(TypeRegistry& registry) {
    registry.Register<WeaponSo>("WeaponSo");
    registry.Register<WeaponCore>("WeaponCore");
    registry.Register<PlayerWeapon>("PlayerWeapon");
    registry.Register<EnemyWeapon>("EnemyWeapon");
    registry.Register<WeaponAttackCore>("WeaponAttackCore");
    registry.Register<ProjectileAttack>("ProjectileAttack");
    registry.Register<FireControllerCore>("FireControllerCore");
    registry.Register<PlayerFireRateController>("PlayerFireRateController");
    registry.Register<WeaponTargetSelector>("WeaponTargetSelector");
    registry.Register<TargetSelectorInSphere>("TargetSelectorInSphere");
    registry.Register<MultipleTargetSelector>("MultipleTargetSelector");
    registry.Register<WeaponSelector>("WeaponSelector");
    registry.Register<WeaponDataLoader>("WeaponDataLoader");
    registry.Register<ProjectileMovementCore>("ProjectileMovementCore");
    registry.Register<PrjMoveBhvDirectional>("PrjMoveBhvDirectional");
    registry.Register<PrjMoveBhvTarget>("PrjMoveBhvTarget");
    registry.Register<ProjectileHitController>("ProjectileHitController");
    registry.Register<ProjectileHitControllerDelayedBullets>("ProjectileHitControllerDelayedBullets");
    registry.Register<ProjectileHitControllerJumpingBullet>("ProjectileHitControllerJumpingBullet");
}

}  // namespace halvorn
