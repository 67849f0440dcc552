#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class HealthBase;

namespace AI_Enemy::Weapon {

// A puddle left behind a poison enemy: what walks in on its layers is poisoned (the target's own
// reaction deals the damage) until it walks out or the puddle dries up.
class PoisonFloorTrigger : public Component {
public:
    float LifeTime = 1.0f;

    static void Reflect(TypeBuilder<PoisonFloorTrigger>& builder);

    void Initialize(uint32_t layerMask) { _targetLayerMask = layerMask; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    HealthBase* TargetOf(Collider& other) const;
    static void SetPoisoned(HealthBase& target, bool poisoned);

    uint32_t _targetLayerMask = 0;
    float _elapsedLifeTime = 0.0f;
    std::vector<Ref<HealthBase>> _targets;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
