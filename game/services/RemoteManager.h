#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"

namespace halvorn {

class BoolRef;
template <class T>
class TypeBuilder;

// The remote tuning of balance and features. The first manager of a world reads every key once, when it
// is created, into the class-wide values below, which the rest of the game reads directly; later managers
// (one in each scene that holds a copy) remove themselves and change nothing. Until that first read the
// values are the initial ones, which for a few keys differ from the read defaults, so the manager must
// exist before the scenes that use them start. Every world starts again from the initial values.
//
// The remote configuration is outside input: a value that cannot be meant (a multiplier or divisor that
// is not above 0, a negative count, a percentage outside 0..100) is replaced, with one log line naming
// the key: multipliers, divisors and percentages by the key's default, counts by 0.
class RemoteManager : public HalvornSingleton_DontDestroyOnLoad<RemoteManager> {
public:
    // The keys, in the order they are read.
    static constexpr std::string_view TURRET_FIRE_RATE = "TURRET_FIRE_RATE";
    static constexpr std::string_view PLAYER_MOVEMENT_SPEED_MULTIPLIER = "PLAYER_MOVEMENT_SPEED_MULTIPLIER";
    static constexpr std::string_view PLAYER_DAMAGE_MULTIPLIER = "PLAYER_DAMAGE_MULTIPLIER";
    static constexpr std::string_view PLAYER_HEALTH_MULTIPLIER = "PLAYER_HEALTH_MULTIPLIER";
    static constexpr std::string_view WORKER_MOVEMENT_SPEED_MULTIPLIER = "WORKER_MOVEMENT_SPEED_MULTIPLIER";
    static constexpr std::string_view UNLOCKABLE_AREA_MONEY_COST_MULTIPLIER =
        "UNLOCKABLE_AREA_MONEY_COST_MULTIPLIER";
    static constexpr std::string_view UNLOCKABLE_AREA_GEM_COST_MULTIPLIER =
        "UNLOCKABLE_AREA_GEM_COST_MULTIPLIER";
    static constexpr std::string_view ON_UNLOCK_SHOW_REWARD_FOR_WORKER = "ON_UNLOCK_SHOW_REWARD_FOR_WORKER";
    static constexpr std::string_view IS_HAPTICS_ACTIVE = "IS_HAPTICS_ACTIVE";
    static constexpr std::string_view PLAYER_UPGRADE_COST_MULTIPLIER = "PLAYER_UPGRADE_COST_MULTIPLIER";
    static constexpr std::string_view WORKER_UPGRADE_COST_MULTIPLIER = "WORKER_UPGRADE_COST_MULTIPLIER";
    static constexpr std::string_view WEAPON_UPGRADE_COST_MULTIPLIER = "WEAPON_UPGRADE_COST_MULTIPLIER";
    static constexpr std::string_view BANKNOTE_VALUE = "BANKNOTE_VALUE";
    static constexpr std::string_view REWARDED_AREA_ACTIVATION_TIME = "REWARDED_AREA_ACTIVATION_TIME";
    static constexpr std::string_view ENEMY_HEALTH_MULTIPLIER = "ENEMY_HEALTH_MULTIPLIER";
    static constexpr std::string_view ENEMY_DAMAGE_MULTIPLIER = "ENEMY_DAMAGE_MULTIPLIER";
    static constexpr std::string_view IS_BASE_1_THIRD_WORKER_ON = "IS_BASE_1_THIRD_WORKER_ON";
    static constexpr std::string_view IS_BASE_2_THIRD_WORKER_ON = "IS_BASE_2_THIRD_WORKER_ON";
    static constexpr std::string_view IS_BASE_3_THIRD_WORKER_ON = "IS_BASE_3_THIRD_WORKER_ON";
    static constexpr std::string_view ENEMY_BANKNOTE_DROP_COUNT = "ENEMY_BANKNOTE_DROP_COUNT";
    static constexpr std::string_view BOSS_HEALTH_MULTIPLIER = "BOSS_HEALTH_MULTIPLIER";
    static constexpr std::string_view PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET =
        "PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET";
    static constexpr std::string_view BOSS_AREA_REWARDED_COUNT = "BOSS_AREA_REWARDED_COUNT";
    static constexpr std::string_view IS_SOUNDS_ACTIVE = "IS_SOUNDS_ACTIVE";
    static constexpr std::string_view IS_SOUNDS_ON_BY_DEFAULT = "IS_SOUNDS_ON_BY_DEFAULT";
    static constexpr std::string_view IS_POWER_UP_ACTIVE = "IS_POWER_UP_ACTIVE";
    static constexpr std::string_view POWER_UP_ORDER = "POWER_UP_ORDER";
    static constexpr std::string_view POWER_UP_INTERVAL = "POWER_UP_INTERVAL";
    static constexpr std::string_view POWER_UP_SOLDIER_SPAWN_COUNT = "POWER_UP_SOLDIER_SPAWN_COUNT";
    static constexpr std::string_view IS_MONEY_WORKER_ACTIVE = "IS_MONEY_WORKER_ACTIVE";
    static constexpr std::string_view ENEMY_SPAWN_RATE_MULTIPLIER = "ENEMY_SPAWN_RATE_MULTIPLIER";
    static constexpr std::string_view IS_DUNGEON_ACTIVE = "IS_DUNGEON_ACTIVE";
    static constexpr std::string_view IS_TUTORIAL_TIPS_ACTIVE = "IS_TUTORIAL_TIPS_ACTIVE";

    // Keys that the timed power-ups carry in their data and read themselves (a float, default 60 s).
    static constexpr std::string_view POWER_UP_DURATION_IMMORTAL = "POWER_UP_DURATION_IMMORTAL";
    static constexpr std::string_view POWER_UP_DURATION_MONEY_MAGNET = "POWER_UP_DURATION_MONEY_MAGNET";
    static constexpr std::string_view POWER_UP_DURATION_FREEZE_ENEMIES = "POWER_UP_DURATION_FREEZE_ENEMIES";

    // The player's damage factor while the developer damage cheat is on.
    static constexpr float CHEAT_DAMAGE_MULTIPLIER = 1000.0f;

    // The class-wide values, one per key. Debug tools may set them; the game only reads them.
    static float TurretFireRate;
    static float PlayerMovementSpeedMultiplier;
    static float PlayerDamageMultiplier;
    static float PlayerHealthMultiplier;
    static float WorkerMovementSpeedMultiplier;
    static float UnlockableAreaMoneyCostMultiplier;
    static float UnlockableAreaGemCostMultiplier;
    static bool OnUnlockShowRewardForWorker;
    static bool IsHapticsActive;
    static float PlayerUpgradeMultiplier;
    static float WorkerUpgradeMultiplier;
    static float WeaponUpgradeMultiplier;
    static int32_t BanknoteValue;
    static float RewardedAreaActivationTime;
    static float EnemyHealthMultiplier;
    static float EnemyDamageMultiplier;
    static bool IsBase1ThirdWorkerOn;
    static bool IsBase2ThirdWorkerOn;
    static bool IsBase3ThirdWorkerOn;
    static int32_t EnemyBanknoteDropCount;
    static float BossHealthMultiplier;
    static int32_t ProbabilityOfEnemyWalkingToUnlockedTurret;
    static int32_t BossAreaRewardedCount;
    static bool IsSoundsActive;
    static bool IsSoundsOnByDefault;
    static bool IsPowerUpsActive;
    static std::vector<int32_t> PowerUpOrderList;
    static float PowerUpInterval;
    static int32_t SpawnSoldiersPowerUpSoldierSpawnCount;
    static bool IsMoneyWorkerActive;
    static float EnemySpawnRateMultiplier;
    static bool IsDungeonsActive;
    static bool IsTutorialTipsActive;

    // The developer damage cheat (its switch is on the cheat panel): while it is true the player's damage
    // factor is CHEAT_DAMAGE_MULTIPLIER, and when it turns false the factor read from the remote
    // configuration comes back. Builds without the development features ignore it.
    BoolRef* DamageMultiplyCheat = nullptr;

    // Typed reads straight from the remote configuration, for components that carry their own key.
    static float GetFloatWithKey(std::string_view key, float defaultValue);
    static int32_t GetIntWithKey(std::string_view key, int32_t defaultValue);
    static bool GetBoolWithKey(std::string_view key, bool defaultValue);

    // The numbers of a comma-separated list, in order. Each piece is trimmed of white space and read as a
    // decimal integer whatever the machine's locale; a piece that is not one is left out and added to
    // `skipped` (when given), so "3, 1,x,,2" gives 3, 1, 2 and skips "x" and "".
    static std::vector<int32_t> ParsePowerUpOrder(std::string_view text,
                                                  std::vector<std::string>* skipped = nullptr);

    static void Reflect(TypeBuilder<RemoteManager>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct RemoteManagerClassState;

    void ReadRemoteValues();
    void OnDamageCheatChanged();

    // PLAYER_DAMAGE_MULTIPLIER as read, for when the damage cheat is switched off again.
    static float _remotePlayerDamageMultiplier;

    BoolRef* _listeningTo = nullptr;
};

}  // namespace halvorn
