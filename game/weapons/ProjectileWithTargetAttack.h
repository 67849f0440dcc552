#pragma once

#include "game/weapons/ProjectileAttack.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A volley like the plain projectile attack's, each projectile sent after the weapon's current target by
// its target-seeking movement.
class ProjectileWithTargetAttack : public ProjectileAttack {
public:
    static void Reflect(TypeBuilder<ProjectileWithTargetAttack>& builder);

protected:
    void PrepareProjectile(HitController& projectile, Transform* target) override;
};

}  // namespace halvorn
