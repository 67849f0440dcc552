#pragma once

#include "engine/scene/Component.h"
#include "game/combat/DamageType.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ObjectTemplate;
class Transform;
class WeaponSo;

// The base of every projectile or hit object that carries a weapon's damage into the world: it moves,
// finds what it strikes, deals the damage through IHittable, shows its impact and goes back to the pool.
// Each kind fills in every step itself.
class HitController : public Component {
public:
    // The weapon whose damage this carries, written by the attack that launches it. Content sets it once
    // the weapon data type is registered.
    WeaponSo* Data = nullptr;
    // Passed to GiveDamage as its force.
    float HitForce = 0.0f;
    ObjectTemplate* HitParticle = nullptr;

    static void Reflect(TypeBuilder<HitController>& builder);

    void OnCreate() override = 0;
    void OnEnable() override = 0;
    void OnDisable() override = 0;
    void OnUpdate() override = 0;
    void OnLateUpdate() override = 0;
    // A point-blank hit: the attack strikes `target` at once instead of waiting for the flight.
    virtual void HitTo(Transform& target, DamageType damageType) = 0;

protected:
    virtual void TickLifeTime() = 0;
};

}  // namespace halvorn
