/*
 * Keeps one health number and reports what happens to it; each change passes through WriteHealth.
 * GiveDamage runs Damage and then hands the hit's type to the reaction, while Damage alone skips
 * the reaction. A killing hit runs in a fixed order: OnHealthChanged, OnTakeDamage, OnDeath, the
 * caller's onDeath, OnDied.
 */
#include "game/combat/HealthBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/DamageReactionControllerCore.h"

namespace halvorn {

void HealthBase::OnCreate() {
    WriteHealth(MaxHealth);
}

void HealthBase::OnEnable() {
    WriteHealth(MaxHealth);
    OnRebirth.Invoke();
}

float HealthBase::NormalizedHealth() const {
    return MaxHealth > 0.0f ? _currentHealth / MaxHealth : 0.0f;
}

void HealthBase::GiveDamage(float damage, Vector3 hitPoint, Vector3 hitDirection, float force,
                            DamageType damageType) {
    if (Immortal) return;
    Damage(damage, force, hitDirection, hitPoint);
    // IsAlive is read after the damage, so the reaction to a killing hit is told false, and the
    // death handlers have already run.
    if (DamageReactionControllerCore* reaction = ReactionController.Get())
        reaction->ReactToDamage(damage, damageType, hitDirection, IsAlive());
}

void HealthBase::Damage(float damage, float force, Vector3 direction, Vector3 hitPoint,
                        const std::function<void()>& onDeath) {
    // Leaving at zero is what keeps death to one announcement, as later hits never get to
    // CheckIfDied.
    if (Immortal || _currentHealth <= 0.0f) return;
    if (std::isnan(damage)) {
        // A NaN would stick to the health for good: neither alive nor dead, and every bar showing nonsense.
        Log::Error("A hit without a damage number (NaN) was ignored", GetGameObject().Name());
        return;
    }
    // The clamp also limits the reported change: 50 damage at 30 health reports -30.
    WriteHealth(Mathf::Clamp(_currentHealth - damage, 0.0f, MaxHealth));
    OnTakeDamage(hitPoint);
    if (!CheckIfDied()) return;
    if (onDeath) onDeath();
    OnDied(force, direction);
}

void HealthBase::SetMaxToHealth() {
    WriteHealth(MaxHealth);
}

void HealthBase::SetMaxToHealth(int32_t maxHealth) {
    MaxHealth = static_cast<float>(maxHealth);
    WriteHealth(MaxHealth);
}

// Can lift a dead target above zero, which makes it alive again without OnRebirth.
void HealthBase::IncreaseCurrentHealth(float value) {
    WriteHealth(Mathf::Clamp(_currentHealth + value, 0.0f, MaxHealth));
}

// Raises no OnDeath even at 0, since only Damage checks for death.
void HealthBase::SetHealth(float targetHealth) {
    WriteHealth(targetHealth);
}

bool HealthBase::CheckIfDied() {
    if (IsAlive()) return false;
    OnDeath.Invoke();
    return true;
}

void HealthBase::WriteHealth(float value) {
    const float change = value - _currentHealth;
    _currentHealth = value;
    // Sent after the write, so listeners read the new health. A small change can arrive as 0: from
    // 100 to 99.6 rounds to 0.
    OnHealthChanged.Invoke(Mathf::RoundToIntSaturating(change));
}

void HealthBase::Reflect(TypeBuilder<HealthBase>& builder) {
    builder.Field("ReactionController", &HealthBase::ReactionController)
        .Field("Immortal", &HealthBase::Immortal)
        .Field("OnDeath", &HealthBase::OnDeath)
        .Field("OnRebirth", &HealthBase::OnRebirth)
        .Field("MaxHealth", &HealthBase::MaxHealth)
        .Operation("SetMaxToHealth", static_cast<void (HealthBase::*)()>(&HealthBase::SetMaxToHealth));
}

}  // namespace halvorn
