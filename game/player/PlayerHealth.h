#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class GameEvent;
class IntRef;
class RagdollController;
class UpgradableSo;

// The player's health: its maximum is the health upgrade's value times the remote multiplier (buying a
// level heals fully), it comes back slowly while the player is inside the base, a hit buzzes the phone,
// and death drops the character as a ragdoll with a push on its head and reports the failed level.
//
// The upgrade and the cheat switch are assets that outlive the scene, so the player listens to them only
// while it is enabled; a reloaded scene is never called back through the old player.
class PlayerHealth : public HealthBase {
public:
    static constexpr std::string_view IS_PLAYER_IN_DUNGEON = "IS_PLAYER_IN_DUNGEON";
    // The height the death push is lifted to, whatever the hit's own direction.
    static constexpr float DEATH_PUSH_HEIGHT = 0.75f;

    Ref<RagdollController> Ragdoll;
    float OnDeadForceMultiplier = 1.0f;
    float IncreaseHealthTime = 1.0f;
    float IncreaseHealthValue = 1.0f;
    GameEvent* CloseHealthBar = nullptr;
    // True while the player is outside the base walls, where health does not come back.
    BoolRef* IsOutSide = nullptr;
    IntRef* CurrentBaseLevel = nullptr;
    UpgradableSo* HealthUpgrade = nullptr;
    BoolRef* PlayerImmortalCheatRef = nullptr;

    static void Reflect(TypeBuilder<PlayerHealth>& builder);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // The immortality power-up's switch; the developer cheat overrides it while the cheat is on.
    void SetCharacterImmortal(bool immortal);
    void CheckHealthBarActive(int32_t changeAmount);
    void OnDied(float force, Vector3 direction) override;

protected:
    void OnTakeDamage(Vector3 hitPoint) override;

private:
    void UpdateMaxHealth();
    void OnImmortalCheatChanged();
    bool IsCheatImmortal() const;
    bool IsOutsideTheBase() const;
    int32_t BaseLevel() const;

    float _elapsedTime = 0.0f;
    bool _isPlayerInDungeon = false;
    // A new maximum heals silently: the close-on-full check must not take it for regained health.
    bool _isSettingMaximum = false;
    UpgradableSo* _listenedUpgrade = nullptr;
    BoolRef* _listenedCheat = nullptr;
};

}  // namespace halvorn
