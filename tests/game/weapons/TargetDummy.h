#pragma once

#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"

namespace halvorn::testing {

// Something to shoot at: a health that never runs out in a test's time and notes every blow it takes,
// when and where.
class TargetDummy : public HealthBase {
public:
    struct Blow {
        float Damage;
        Vector3 HitPoint;
        Vector3 Direction;
        float Force;
        DamageType Type;
        float Time;
    };
    std::vector<Blow> Blows;

    static void Reflect(TypeBuilder<TargetDummy>& builder) { builder.Base<HealthBase>(); }

    void GiveDamage(float damage, Vector3 hitPoint, Vector3 hitDirection, float force,
                    DamageType damageType) override {
        Blows.push_back({damage, hitPoint, hitDirection, force, damageType,
                         static_cast<float>(GetWorld().GetTime().GameTime())});
        HealthBase::GiveDamage(damage, hitPoint, hitDirection, force, damageType);
    }
    void OnDied(float, Vector3) override {}

protected:
    void OnTakeDamage(Vector3) override {}
};

}  // namespace halvorn::testing
