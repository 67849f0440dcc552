#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/weapons/ProjectileHitController.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;

// The sound wave: flies like a bullet but passes through, pushing away what it meets. Whatever enters it
// is struck once on entry, and everything within HitRadius is struck again on every frame of its life;
// only its Lifetime (or a point-blank hit) sends it back to the pool.
class KnockBackHitController : public ProjectileHitController {
public:
    float HitRadius = 0.0f;

    static void Reflect(TypeBuilder<KnockBackHitController>& builder);

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void HitTo(Transform& target, DamageType damageType) override;

private:
    // What has been struck on entry during this use, so a second entry does not strike again.
    std::vector<Ref<GameObject>> _hittables;
};

}  // namespace halvorn
