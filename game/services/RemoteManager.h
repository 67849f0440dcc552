#pragma once

#include <cstdint>
#include <string_view>

#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"
#include "game/services/RemoteTuning.h"

namespace halvorn {

class BoolRef;
class World;
template <class T>
class TypeBuilder;

// The remote tuning of balance and features. The first manager of a world reads every key of the table
// (RemoteTuning.h) once, when it is created, into the world's tuning, which the rest of the game reads
// through `RemoteManager::Of(world)`; later managers (one in each scene that holds a copy) remove
// themselves and change nothing. Until that first read the values are the table's initial ones, so the
// manager must exist before the scenes that use them start.
class RemoteManager : public HalvornSingleton_DontDestroyOnLoad<RemoteManager> {
public:
    // The tuning of `world`, made on first ask.
    static RemoteTuning& Of(World& world);

    // Keys that the timed power-ups carry in their data and read themselves (a float, default 60 s).
    static constexpr std::string_view POWER_UP_DURATION_IMMORTAL = "POWER_UP_DURATION_IMMORTAL";
    static constexpr std::string_view POWER_UP_DURATION_MONEY_MAGNET = "POWER_UP_DURATION_MONEY_MAGNET";
    static constexpr std::string_view POWER_UP_DURATION_FREEZE_ENEMIES = "POWER_UP_DURATION_FREEZE_ENEMIES";

    // The player's damage factor while the developer damage cheat is on.
    static constexpr float CHEAT_DAMAGE_MULTIPLIER = 1000.0f;

    // The developer damage cheat (its switch is on the cheat panel): while it is true the player's damage
    // factor is CHEAT_DAMAGE_MULTIPLIER, and when it turns false the factor read from the remote
    // configuration comes back. Builds without the development features ignore it.
    BoolRef* DamageMultiplyCheat = nullptr;

    // Typed reads straight from the remote configuration, for components that carry their own key.
    static float GetFloatWithKey(std::string_view key, float defaultValue);
    static int32_t GetIntWithKey(std::string_view key, int32_t defaultValue);
    static bool GetBoolWithKey(std::string_view key, bool defaultValue);

    static void Reflect(TypeBuilder<RemoteManager>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDamageCheatChanged();

    // PLAYER_DAMAGE_MULTIPLIER as read, for when the damage cheat is switched off again.
    float _remotePlayerDamageMultiplier = 1.0f;

    BoolRef* _listeningTo = nullptr;
};

}  // namespace halvorn
