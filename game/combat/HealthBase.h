#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "game/combat/IHittable.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class DamageReactionControllerCore;

// The health of anything that can be hit: the player, enemies, bosses and their pieces, soldiers. Each
// kind says what taking a hit and dying mean for it; the health itself is the same everywhere. It is
// full when created and again on every enable, so agents taken from the pool come back whole.
//
// A hit lowers the health (a negative amount heals, up to MaxHealth), tells the kind, and at zero raises
// OnDeath once and tells the kind it died. The hit's type then goes to the reaction controller, also for
// a target that was already dead: a burning effect still starts on a corpse, a slide does not.
class HealthBase : public Component, public IHittable {
public:
    Ref<DamageReactionControllerCore> ReactionController;
    // Ignores all damage and counts as alive, even at 0.
    bool Immortal = false;
    ResponseList OnDeath;
    // Each enable, after the health is full again.
    ResponseList OnRebirth;
    // Every write of the current health, with the change (new minus old) rounded half to even.
    Event<int32_t> OnHealthChanged;
    float MaxHealth = 100.0f;

    static void Reflect(TypeBuilder<HealthBase>& builder);

    void OnCreate() override;
    void OnEnable() override;

    float CurrentHealth() const { return _currentHealth; }
    bool IsAlive() const { return _currentHealth > 0.0f || Immortal; }
    // Current over maximum for health bars; 0 when there is no positive maximum to divide by.
    float NormalizedHealth() const;

    void GiveDamage(float damage, Vector3 hitPoint, Vector3 hitDirection, float force,
                    DamageType damageType) override;
    // Lowers the health without any reaction (burning, kill commands). `onDeath` runs between OnDeath and
    // OnDied when this call kills.
    void Damage(float damage, float force, Vector3 direction, Vector3 hitPoint,
                const std::function<void()>& onDeath = {});
    void SetMaxToHealth();
    void SetMaxToHealth(int32_t maxHealth);
    float GetMaxHealth() const { return MaxHealth; }

    // Once, at the moment of death.
    virtual void OnDied(float force, Vector3 direction) = 0;

protected:
    // After every damage that reached a living target.
    virtual void OnTakeDamage(Vector3 hitPoint) = 0;
    void IncreaseCurrentHealth(float value);
    // Not clamped.
    void SetHealth(float targetHealth);

private:
    bool CheckIfDied();
    void WriteHealth(float value);

    float _currentHealth = 0.0f;
};

}  // namespace halvorn
