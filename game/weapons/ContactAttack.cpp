/*
 * Holds what contact weapons share: the layer filter, the blow and the lookups of weapon and
 * player. OnCreate resolves the weapon and the player's body once. Derived attacks turn a touching
 * collider into a target with HittableOf and pass it to Strike, which reads the weapon data anew
 * at every blow.
 */
#include "game/weapons/ContactAttack.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/combat/IHittable.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void ContactAttack::Reflect(TypeBuilder<ContactAttack>& builder) {
    builder.Base<WeaponAttackCore>()
        .Field("AttackLayer", &ContactAttack::AttackLayer)
        .Field("PlayerTransform", &ContactAttack::PlayerTransform);
}

void ContactAttack::OnCreate() {
    if (auto* core = GetComponent<WeaponCore>()) {
        _weaponCoreRef = core->Handle<WeaponCore>();
    } else {
        Log::Error("A contact attack needs a weapon on its own object: it deals no damage",
                   GetGameObject().Name());
    }
    // If PlayerTransform is unset, or has no parent with a Collider, the body stays empty and
    // PlayerBody returns null, which callers must handle. A later change of parent is not noticed.
    const Transform* player = PlayerTransform.Get();
    const Transform* body = player != nullptr ? player->Parent() : nullptr;
    if (auto* collider = body != nullptr ? body->GetGameObject().GetComponent<Collider>() : nullptr)
        _playerBody = collider->Handle<Collider>();
}

bool ContactAttack::IsOnAttackLayer(const Collider& collider) const {
    const int layer = collider.GetGameObject().Layer();
    // AttackLayer is a bit mask. Layer 3 tests bit 8, so a mask of 12 accepts layers 2 and 3 and
    // no others.
    return (AttackLayer & (1u << layer)) != 0;
}

IHittable* ContactAttack::HittableOf(const Collider& collider) const {
    return IsOnAttackLayer(collider) ? collider.GetGameObject().GetComponent<IHittable>() : nullptr;
}

void ContactAttack::Strike(IHittable& target, Vector3 hitPoint, DamageType type) const {
    const WeaponCore* core = _weaponCoreRef.Get();
    const WeaponSo* data = core != nullptr ? core->WeaponData : nullptr;
    if (data == nullptr) return;
    const Transform* player = PlayerTransform.Get();
    // Without a player the blow pushes along the attack's own forward direction.
    const Vector3 facing = player != nullptr ? player->Forward() : GetTransform().Forward();
    target.GiveDamage(static_cast<float>(data->Damage), hitPoint, facing, CONTACT_FORCE, type);
}

Vector3 ContactAttack::PlayerPosition() const {
    const Transform* player = PlayerTransform.Get();
    return player != nullptr ? player->Position() : GetTransform().Position();
}

float ContactAttack::FireInterval() const {
    const WeaponCore* core = _weaponCoreRef.Get();
    const WeaponSo* data = core != nullptr ? core->WeaponData : nullptr;
    // Infinity, because no elapsed time reaches it: a timer compared with it never comes due while
    // the weapon has no data.
    return data != nullptr ? data->FireInterval() : std::numeric_limits<float>::infinity();
}

}  // namespace halvorn
