#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/WorldModule.h"

namespace halvorn {

class GameObject;
class RemoteConfig;

// How a remote value is checked when it is read. The remote configuration is outside input: a value
// that cannot be meant is replaced, with one log line naming the key.
enum class RemoteRule {
    Range,  // a multiplier, interval, amount or chance: outside its row's range gives the default
    Count,  // how many: a negative count gives 0, one above its row's highest the default
    Flag,   // on or off
    List,   // comma-separated whole numbers: pieces that are not one are left out
};

// Every remote tunable, once: TUNABLE(type, name, key, default, rule, lowest, highest, what it tunes).
// The default is what a read gives when the configuration lacks the key (the text of the list, for a
// list), and what the value holds until then, except for the few below. Lowest and highest bound what a
// designer may set, both included: wide enough for any tuning of the game, narrow enough that a slip of
// a digit (a speed of 1,000, a drop of 2,000 notes) cannot wreck it; flags and lists are not bounded.
// Some have no system reading them yet; they are the publisher's keys all the same.
#define HALVORN_REMOTE_TUNABLES(TUNABLE)                                                                     \
    TUNABLE(float, TurretFireRate, TURRET_FIRE_RATE, 0.15f, Range, 0.02f, 10.0f,                             \
            "seconds between two shots of a turret")                                                         \
    TUNABLE(float, PlayerMovementSpeedMultiplier, PLAYER_MOVEMENT_SPEED_MULTIPLIER, 1.0f, Range, 0.1f,       \
            10.0f, "the player's walking speed")                                                             \
    TUNABLE(float, PlayerDamageMultiplier, PLAYER_DAMAGE_MULTIPLIER, 1.0f, Range, 0.05f, 100.0f,             \
            "the damage of the player's weapons")                                                            \
    TUNABLE(float, PlayerHealthMultiplier, PLAYER_HEALTH_MULTIPLIER, 1.0f, Range, 0.05f, 100.0f,             \
            "the player's maximum health")                                                                   \
    TUNABLE(float, WorkerMovementSpeedMultiplier, WORKER_MOVEMENT_SPEED_MULTIPLIER, 1.0f, Range, 0.1f,       \
            10.0f, "the workers' walking speed")                                                             \
    TUNABLE(float, UnlockableAreaMoneyCostMultiplier, UNLOCKABLE_AREA_MONEY_COST_MULTIPLIER, 1.0f, Range,    \
            0.01f, 100.0f, "the money price of unlock areas")                                                \
    TUNABLE(float, UnlockableAreaGemCostMultiplier, UNLOCKABLE_AREA_GEM_COST_MULTIPLIER, 2.0f, Range, 0.01f, \
            100.0f, "the gem price of unlock areas")                                                         \
    TUNABLE(bool, OnUnlockShowRewardForWorker, ON_UNLOCK_SHOW_REWARD_FOR_WORKER, true, Flag, 0, 0,           \
            "whether an area that hires a worker can also be paid with a rewarded video")                    \
    TUNABLE(bool, IsHapticsActive, IS_HAPTICS_ACTIVE, true, Flag, 0, 0, "whether the game vibrates at all")  \
    TUNABLE(float, PlayerUpgradeMultiplier, PLAYER_UPGRADE_COST_MULTIPLIER, 1.0f, Range, 0.01f, 100.0f,      \
            "the price of the player's upgrades")                                                            \
    TUNABLE(float, WorkerUpgradeMultiplier, WORKER_UPGRADE_COST_MULTIPLIER, 1.0f, Range, 0.01f, 100.0f,      \
            "the price of the workers' upgrades")                                                            \
    TUNABLE(float, WeaponUpgradeMultiplier, WEAPON_UPGRADE_COST_MULTIPLIER, 1.0f, Range, 0.01f, 100.0f,      \
            "the price of weapon upgrades")                                                                  \
    TUNABLE(int32_t, BanknoteValue, BANKNOTE_VALUE, 5, Range, 1, 1000, "the money one banknote is worth")    \
    TUNABLE(float, RewardedAreaActivationTime, REWARDED_AREA_ACTIVATION_TIME, 1.75f, Range, 0.1f, 30.0f,     \
            "seconds on a rewarded area before its video is asked for")                                      \
    TUNABLE(float, EnemyHealthMultiplier, ENEMY_HEALTH_MULTIPLIER, 1.0f, Range, 0.05f, 100.0f,               \
            "the enemies' health")                                                                           \
    TUNABLE(float, EnemyDamageMultiplier, ENEMY_DAMAGE_MULTIPLIER, 1.0f, Range, 0.05f, 100.0f,               \
            "the enemies' damage")                                                                           \
    TUNABLE(bool, IsBase1ThirdWorkerOn, IS_BASE_1_THIRD_WORKER_ON, false, Flag, 0, 0,                        \
            "whether base 1 offers its third worker")                                                        \
    TUNABLE(bool, IsBase2ThirdWorkerOn, IS_BASE_2_THIRD_WORKER_ON, true, Flag, 0, 0,                         \
            "whether base 2 offers its third worker")                                                        \
    TUNABLE(bool, IsBase3ThirdWorkerOn, IS_BASE_3_THIRD_WORKER_ON, true, Flag, 0, 0,                         \
            "whether base 3 offers its third worker")                                                        \
    TUNABLE(int32_t, EnemyBanknoteDropCount, ENEMY_BANKNOTE_DROP_COUNT, 3, Count, 0, 30,                     \
            "banknotes a killed enemy drops")                                                                \
    TUNABLE(float, BossHealthMultiplier, BOSS_HEALTH_MULTIPLIER, 1.0f, Range, 0.05f, 100.0f,                 \
            "the bosses' health")                                                                            \
    TUNABLE(int32_t, ProbabilityOfEnemyWalkingToUnlockedTurret,                                              \
            PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET, 75, Range, 0, 100,                              \
            "the chance that an attacking enemy makes for an unlocked turret")                               \
    TUNABLE(int32_t, BossAreaRewardedCount, BOSS_AREA_REWARDED_COUNT, 1, Count, 0, 20,                       \
            "rewarded videos that open a boss area")                                                         \
    TUNABLE(bool, IsSoundsActive, IS_SOUNDS_ACTIVE, true, Flag, 0, 0, "whether the game has sound at all")   \
    TUNABLE(bool, IsSoundsOnByDefault, IS_SOUNDS_ON_BY_DEFAULT, false, Flag, 0, 0,                           \
            "whether sound starts on for a new player")                                                      \
    TUNABLE(bool, IsPowerUpsActive, IS_POWER_UP_ACTIVE, true, Flag, 0, 0, "whether timed power-ups appear")  \
    TUNABLE(std::vector<int32_t>, PowerUpOrderList, POWER_UP_ORDER, "1,2,3,4", List, 0, 0,                   \
            "the order in which the power-ups come")                                                         \
    TUNABLE(float, PowerUpInterval, POWER_UP_INTERVAL, 120.0f, Range, 5.0f, 3600.0f,                         \
            "seconds between two power-ups")                                                                 \
    TUNABLE(int32_t, SpawnSoldiersPowerUpSoldierSpawnCount, POWER_UP_SOLDIER_SPAWN_COUNT, 5, Count, 0, 20,   \
            "soldiers the soldier power-up brings")                                                          \
    TUNABLE(bool, IsMoneyWorkerActive, IS_MONEY_WORKER_ACTIVE, true, Flag, 0, 0,                             \
            "whether the worker that gathers money exists")                                                  \
    TUNABLE(float, EnemySpawnRateMultiplier, ENEMY_SPAWN_RATE_MULTIPLIER, 1.0f, Range, 0.001f, 20.0f,        \
            "how fast enemies spawn (it divides the spawn interval)")                                        \
    TUNABLE(bool, IsDungeonsActive, IS_DUNGEON_ACTIVE, true, Flag, 0, 0, "whether the dungeon is open")      \
    TUNABLE(bool, IsTutorialTipsActive, IS_TUTORIAL_TIPS_ACTIVE, true, Flag, 0, 0,                           \
            "whether tutorial tips show")

// The values held before the first read where they differ from the read default: BEFORE(name, value).
// The game was tuned with both: a scene played without the start-up scene (a level opened on its own,
// most tests) has gems at face value, the dungeon closed, base 1's third worker on and no power-up
// order, while a configuration that lacks the keys gives the read defaults. Both stay as they shipped.
#define HALVORN_REMOTE_TUNING_BEFORE_FIRST_READ(BEFORE) \
    BEFORE(UnlockableAreaGemCostMultiplier, 1.0f)       \
    BEFORE(IsBase1ThirdWorkerOn, true)                  \
    BEFORE(IsDungeonsActive, false)                     \
    BEFORE(PowerUpOrderList, std::vector<int32_t>{})

// One tunable as the developer panel and the log list it.
struct RemoteTunableEntry {
    std::string_view Key;
    std::string_view What;
    RemoteRule Rule;
    double Lowest;  // the bounds of a Range or Count, both 0 for a flag or a list
    double Highest;
    std::variant<float*, int32_t*, bool*, std::vector<int32_t>*> Value;
};

// The remote tuning of one world, read by its first remote manager (RemoteManager::Of(world) reaches
// it). Debug tools and tests may set the values; the game only reads them.
struct RemoteTuning : WorldModule {
#define HALVORN_DECLARE_TUNABLE(type, name, key, byDefault, rule, lowest, highest, what) \
    type name = ReadDefault<type>(byDefault);

    template <class T, class D>
    static T ReadDefault(D byDefault) {
        if constexpr (std::is_same_v<T, std::vector<int32_t>>)
            return ParsePowerUpOrder(byDefault);
        else
            return byDefault;
    }

    HALVORN_REMOTE_TUNABLES(HALVORN_DECLARE_TUNABLE)
#undef HALVORN_DECLARE_TUNABLE

    RemoteTuning();

    // Every value from `remote`, checked by its rule; `context` is what the replacement lines name.
    void Read(const RemoteConfig& remote, const GameObject* context);

    // In table order.
    std::vector<RemoteTunableEntry> Entries();
    static std::string ValueText(const RemoteTunableEntry& entry);

    // The numbers of a comma-separated list, in order. Each piece is trimmed of white space and read as a
    // decimal integer whatever the machine's locale; a piece that is not one is left out and added to
    // `skipped` (when given), so "3, 1,x,,2" gives 3, 1, 2 and skips "x" and "".
    static std::vector<int32_t> ParsePowerUpOrder(std::string_view text,
                                                  std::vector<std::string>* skipped = nullptr);
};

}  // namespace halvorn
