#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/combat/DamageType.h"
#include "game/weapons/WeaponAttackCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Collider;
class IHittable;
class Transform;
class WeaponCore;

// An attack that damages what touches its blade, saw or flame. The touches reach it through a
// ContactAttackTrigger on the object that carries the trigger volume. Every blow pushes along the
// player's facing with CONTACT_FORCE and deals the weapon's Damage.
class ContactAttack : public WeaponAttackCore {
public:
    static constexpr float CONTACT_FORCE = 20.0f;

    uint32_t AttackLayer = 0;
    Ref<Transform> PlayerTransform;

    static void Reflect(TypeBuilder<ContactAttack>& builder);

    void OnCreate() override;

    virtual void OnContactEnter(Collider& other) = 0;
    virtual void OnContactExit(Collider&) {}

protected:
    // The damage entry of a collider on AttackLayer, or none.
    IHittable* HittableOf(const Collider& collider) const;
    bool IsOnAttackLayer(const Collider& collider) const;
    void Strike(IHittable& target, Vector3 hitPoint, DamageType type) const;
    // Where the player stands; the attack's own position when no player is set.
    Vector3 PlayerPosition() const;
    float FireInterval() const;
    // The collider on the player's body (the parent of PlayerTransform), or none.
    const Collider* PlayerBody() const { return _playerBody.Get(); }

private:
    Ref<WeaponCore> _weaponCoreRef;
    Ref<Collider> _playerBody;
};

}  // namespace halvorn
