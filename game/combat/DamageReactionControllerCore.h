#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageType.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class HealthBase;

// Turns the type of a hit into the agent's physical or visual reaction. It sits on a child of the agent
// and finds the agent's health on its parent.
//
// Standing in poison (IsInPoison, set by the poison floor) hurts through the per-frame hook here. A
// reaction that replaces that hook with its own, as the enemy's does, is immune: poison only ever hurts
// the player.
class DamageReactionControllerCore : public Component {
public:
    bool IsInPoison = false;

    static void Reflect(TypeBuilder<DamageReactionControllerCore>&) {}

    void ReactToDamage(float damage, DamageType type, Vector3 hitDirection, bool isAlive);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

protected:
    virtual void JumpBack() = 0;
    virtual void KnockBack(Vector3 hitDirection, bool isAlive) = 0;
    virtual void Poison() = 0;
    virtual void Fire(float damage) = 0;

    // Kept between poison spells.
    float _hitTimer = 0.0f;
    Ref<HealthBase> _health;
};

}  // namespace halvorn
