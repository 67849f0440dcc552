/*
 * Routes a hit by its type to the reaction a subclass supplies, and hurts the parent's health at
 * intervals while IsInPoison is set. Those ticks go through GiveDamage, so when the health's
 * ReactionController is this component, each tick on a target that is not immortal also comes back
 * here and calls Poison.
 */
#include "game/combat/DamageReactionControllerCore.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"
#include "game/combat/SpecialAttackData.h"

namespace halvorn {

void DamageReactionControllerCore::ReactToDamage(float damage, DamageType type, Vector3 hitDirection,
                                                 bool isAlive) {
    switch (type) {
        case DamageType::JumpWorldBack:
            JumpBack();
            break;
        case DamageType::Poison:
            Poison();
            break;
        case DamageType::Fire:
            Fire(damage);
            break;
        case DamageType::KnockBack:
            KnockBack(hitDirection, isAlive);
            break;
        case DamageType::None:
            break;
    }
}

void DamageReactionControllerCore::OnCreate() {
    Transform* parent = GetTransform().Parent();
    HealthBase* health = parent != nullptr ? parent->GetGameObject().GetComponent<HealthBase>() : nullptr;
    if (health == nullptr) {
        Log::Warning("The damage reaction finds no health on its parent; poison will not hurt here",
                     GetGameObject().Name());
        return;
    }
    _health = health->Handle<HealthBase>();
}

// Cleared here and in OnDisable, so an agent switched off while standing in poison does not come
// back poisoned.
void DamageReactionControllerCore::OnEnable() {
    IsInPoison = false;
}

void DamageReactionControllerCore::OnDisable() {
    IsInPoison = false;
}

void DamageReactionControllerCore::OnUpdate() {
    if (!IsInPoison) return;
    // The timer survives leaving the poison: with 0.2 s left over, the next spell hurts after
    // about 0.1 s instead of 0.3 s.
    _hitTimer += GetWorld().GetTime().DeltaTime();
    if (_hitTimer < SpecialAttackData::POISON_DAMAGE_COOLDOWN) return;
    _hitTimer = 0.0f;
    if (HealthBase* health = _health.Get())
        health->GiveDamage(SpecialAttackData::POISON_DAMAGE, GetTransform().Position(), Vector3::Up(), 20.0f,
                           DamageType::Poison);
}

}  // namespace halvorn
