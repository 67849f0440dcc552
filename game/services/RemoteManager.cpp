#include "game/services/RemoteManager.h"

#include <charconv>
#include <utility>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/services/RemoteConfig.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

float RemoteManager::TurretFireRate;
float RemoteManager::PlayerMovementSpeedMultiplier;
float RemoteManager::PlayerDamageMultiplier;
float RemoteManager::PlayerHealthMultiplier;
float RemoteManager::WorkerMovementSpeedMultiplier;
float RemoteManager::UnlockableAreaMoneyCostMultiplier;
float RemoteManager::UnlockableAreaGemCostMultiplier;
bool RemoteManager::OnUnlockShowRewardForWorker;
bool RemoteManager::IsHapticsActive;
float RemoteManager::PlayerUpgradeMultiplier;
float RemoteManager::WorkerUpgradeMultiplier;
float RemoteManager::WeaponUpgradeMultiplier;
int32_t RemoteManager::BanknoteValue;
float RemoteManager::RewardedAreaActivationTime;
float RemoteManager::EnemyHealthMultiplier;
float RemoteManager::EnemyDamageMultiplier;
bool RemoteManager::IsBase1ThirdWorkerOn;
bool RemoteManager::IsBase2ThirdWorkerOn;
bool RemoteManager::IsBase3ThirdWorkerOn;
int32_t RemoteManager::EnemyBanknoteDropCount;
float RemoteManager::BossHealthMultiplier;
int32_t RemoteManager::ProbabilityOfEnemyWalkingToUnlockedTurret;
int32_t RemoteManager::BossAreaRewardedCount;
bool RemoteManager::IsSoundsActive;
bool RemoteManager::IsSoundsOnByDefault;
bool RemoteManager::IsPowerUpsActive;
std::vector<int32_t> RemoteManager::PowerUpOrderList;
float RemoteManager::PowerUpInterval;
int32_t RemoteManager::SpawnSoldiersPowerUpSoldierSpawnCount;
bool RemoteManager::IsMoneyWorkerActive;
float RemoteManager::EnemySpawnRateMultiplier;
bool RemoteManager::IsDungeonsActive;
bool RemoteManager::IsTutorialTipsActive;
float RemoteManager::_remotePlayerDamageMultiplier;

// The initial values, held until the first manager of a world reads the remote configuration. Set here
// once before anything runs and again for every world, so no world sees what an earlier one read or what
// a debug tool set in it.
struct RemoteManagerClassState {
    static void Reset() {
        using M = RemoteManager;
        M::TurretFireRate = 0.15f;
        M::PlayerMovementSpeedMultiplier = 1.0f;
        M::PlayerDamageMultiplier = 1.0f;
        M::PlayerHealthMultiplier = 1.0f;
        M::WorkerMovementSpeedMultiplier = 1.0f;
        M::UnlockableAreaMoneyCostMultiplier = 1.0f;
        M::UnlockableAreaGemCostMultiplier = 1.0f;
        M::OnUnlockShowRewardForWorker = true;
        M::IsHapticsActive = true;
        M::PlayerUpgradeMultiplier = 1.0f;
        M::WorkerUpgradeMultiplier = 1.0f;
        M::WeaponUpgradeMultiplier = 1.0f;
        M::BanknoteValue = 5;
        M::RewardedAreaActivationTime = 1.75f;
        M::EnemyHealthMultiplier = 1.0f;
        M::EnemyDamageMultiplier = 1.0f;
        M::IsBase1ThirdWorkerOn = true;
        M::IsBase2ThirdWorkerOn = true;
        M::IsBase3ThirdWorkerOn = true;
        M::EnemyBanknoteDropCount = 3;
        M::BossHealthMultiplier = 1.0f;
        M::ProbabilityOfEnemyWalkingToUnlockedTurret = 75;
        M::BossAreaRewardedCount = 1;
        M::IsSoundsActive = true;
        M::IsSoundsOnByDefault = false;
        M::IsPowerUpsActive = true;
        M::PowerUpOrderList.clear();
        M::PowerUpInterval = 120.0f;
        M::SpawnSoldiersPowerUpSoldierSpawnCount = 5;
        M::IsMoneyWorkerActive = true;
        M::EnemySpawnRateMultiplier = 1.0f;
        M::IsDungeonsActive = false;
        M::IsTutorialTipsActive = true;
        M::_remotePlayerDamageMultiplier = 1.0f;
    }
};

namespace {

[[maybe_unused]] const bool CLASS_STATE_REGISTERED = [] {
    RemoteManagerClassState::Reset();
    World::RegisterClassStateReset(&RemoteManagerClassState::Reset);
    return true;
}();

void ReportReplaced(std::string_view key, const std::string& value, std::string_view why,
                    const std::string& replacement, const GameObject* context) {
    std::string message = "Remote configuration: ";
    message += key;
    message += " is ";
    message += value;
    message += ", ";
    message += why;
    message += "; using ";
    message += replacement;
    EditorDebug::LogWarning(message, context);
}

// Multipliers, divisors, intervals: a value that is not above 0 would stop, invert or divide by zero what
// it scales.
float ReadPositive(std::string_view key, float defaultValue, const GameObject* context) {
    const float value = RemoteConfig::Current().GetFloat(key, defaultValue);
    if (value > 0.0f) return value;
    ReportReplaced(key, FormatGeneral(value), "not above 0", "the default " + FormatGeneral(defaultValue),
                   context);
    return defaultValue;
}

int32_t ReadPositive(std::string_view key, int32_t defaultValue, const GameObject* context) {
    const int32_t value = RemoteConfig::Current().GetInt(key, defaultValue);
    if (value > 0) return value;
    ReportReplaced(key, FormatInt(value), "not above 0", "the default " + FormatInt(defaultValue), context);
    return defaultValue;
}

int32_t ReadCount(std::string_view key, int32_t defaultValue, const GameObject* context) {
    const int32_t value = RemoteConfig::Current().GetInt(key, defaultValue);
    if (value >= 0) return value;
    ReportReplaced(key, FormatInt(value), "a negative count", "0", context);
    return 0;
}

int32_t ReadPercent(std::string_view key, int32_t defaultValue, const GameObject* context) {
    const int32_t value = RemoteConfig::Current().GetInt(key, defaultValue);
    if (value >= 0 && value <= 100) return value;
    ReportReplaced(key, FormatInt(value), "outside 0..100", "the default " + FormatInt(defaultValue),
                   context);
    return defaultValue;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

bool ParseInteger(std::string_view piece, int32_t& value) {
    // A plus sign is allowed, as whoever types the list may write one; from_chars only takes a minus.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] >= '0' && piece[1] <= '9')
        piece.remove_prefix(1);
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return !piece.empty() && error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

float RemoteManager::GetFloatWithKey(std::string_view key, float defaultValue) {
    return RemoteConfig::Current().GetFloat(key, defaultValue);
}

int32_t RemoteManager::GetIntWithKey(std::string_view key, int32_t defaultValue) {
    return RemoteConfig::Current().GetInt(key, defaultValue);
}

bool RemoteManager::GetBoolWithKey(std::string_view key, bool defaultValue) {
    return RemoteConfig::Current().GetBool(key, defaultValue);
}

std::vector<int32_t> RemoteManager::ParsePowerUpOrder(std::string_view text,
                                                      std::vector<std::string>* skipped) {
    std::vector<int32_t> order;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view piece = Trimmed(text.substr(start, comma - start));
        int32_t number = 0;
        if (ParseInteger(piece, number))
            order.push_back(number);
        else if (skipped != nullptr)
            skipped->emplace_back(piece);
        if (comma == std::string_view::npos) return order;
        start = comma + 1;
    }
}

void RemoteManager::Reflect(TypeBuilder<RemoteManager>& type) {
    type.Field("DamageMultiplyCheat", &RemoteManager::DamageMultiplyCheat);
}

void RemoteManager::OnCreate() {
    HalvornSingleton_DontDestroyOnLoad::OnCreate();
    if (!IsTheInstance()) return;
    ReadRemoteValues();
    if (DamageMultiplyCheat == nullptr) {
        EditorDebug::LogWarning("RemoteManager has no DamageMultiplyCheat; the damage cheat cannot be used",
                                &GetGameObject());
        return;
    }
    DamageMultiplyCheat->SetValue(false);
}

void RemoteManager::OnEnable() {
#if HALVORN_DEV_FEATURES
    if (!IsTheInstance() || DamageMultiplyCheat == nullptr) return;
    DamageMultiplyCheat->OnValueChanged.Subscribe(this, &RemoteManager::OnDamageCheatChanged);
    _listeningTo = DamageMultiplyCheat;
#endif
}

void RemoteManager::OnDisable() {
    if (_listeningTo == nullptr) return;
    _listeningTo->OnValueChanged.Unsubscribe(this, &RemoteManager::OnDamageCheatChanged);
    _listeningTo = nullptr;
}

void RemoteManager::OnDamageCheatChanged() {
    PlayerDamageMultiplier = _listeningTo->Value() ? CHEAT_DAMAGE_MULTIPLIER : _remotePlayerDamageMultiplier;
}

void RemoteManager::ReadRemoteValues() {
    const GameObject* context = &GetGameObject();
    const RemoteConfig& remote = RemoteConfig::Current();
    TurretFireRate = ReadPositive(TURRET_FIRE_RATE, 0.15f, context);
    PlayerMovementSpeedMultiplier = ReadPositive(PLAYER_MOVEMENT_SPEED_MULTIPLIER, 1.0f, context);
    PlayerDamageMultiplier = ReadPositive(PLAYER_DAMAGE_MULTIPLIER, 1.0f, context);
    _remotePlayerDamageMultiplier = PlayerDamageMultiplier;
    PlayerHealthMultiplier = ReadPositive(PLAYER_HEALTH_MULTIPLIER, 1.0f, context);
    WorkerMovementSpeedMultiplier = ReadPositive(WORKER_MOVEMENT_SPEED_MULTIPLIER, 1.0f, context);
    UnlockableAreaMoneyCostMultiplier = ReadPositive(UNLOCKABLE_AREA_MONEY_COST_MULTIPLIER, 1.0f, context);
    UnlockableAreaGemCostMultiplier = ReadPositive(UNLOCKABLE_AREA_GEM_COST_MULTIPLIER, 2.0f, context);
    OnUnlockShowRewardForWorker = remote.GetBool(ON_UNLOCK_SHOW_REWARD_FOR_WORKER, true);
    IsHapticsActive = remote.GetBool(IS_HAPTICS_ACTIVE, true);
    PlayerUpgradeMultiplier = ReadPositive(PLAYER_UPGRADE_COST_MULTIPLIER, 1.0f, context);
    WorkerUpgradeMultiplier = ReadPositive(WORKER_UPGRADE_COST_MULTIPLIER, 1.0f, context);
    WeaponUpgradeMultiplier = ReadPositive(WEAPON_UPGRADE_COST_MULTIPLIER, 1.0f, context);
    BanknoteValue = ReadPositive(BANKNOTE_VALUE, 5, context);
    RewardedAreaActivationTime = ReadPositive(REWARDED_AREA_ACTIVATION_TIME, 1.75f, context);
    EnemyHealthMultiplier = ReadPositive(ENEMY_HEALTH_MULTIPLIER, 1.0f, context);
    EnemyDamageMultiplier = ReadPositive(ENEMY_DAMAGE_MULTIPLIER, 1.0f, context);
    IsBase1ThirdWorkerOn = remote.GetBool(IS_BASE_1_THIRD_WORKER_ON, false);
    IsBase2ThirdWorkerOn = remote.GetBool(IS_BASE_2_THIRD_WORKER_ON, true);
    IsBase3ThirdWorkerOn = remote.GetBool(IS_BASE_3_THIRD_WORKER_ON, true);
    EnemyBanknoteDropCount = ReadCount(ENEMY_BANKNOTE_DROP_COUNT, 3, context);
    BossHealthMultiplier = ReadPositive(BOSS_HEALTH_MULTIPLIER, 1.0f, context);
    ProbabilityOfEnemyWalkingToUnlockedTurret =
        ReadPercent(PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET, 75, context);
    BossAreaRewardedCount = ReadCount(BOSS_AREA_REWARDED_COUNT, 1, context);
    IsSoundsActive = remote.GetBool(IS_SOUNDS_ACTIVE, true);
    IsSoundsOnByDefault = remote.GetBool(IS_SOUNDS_ON_BY_DEFAULT, false);
    IsPowerUpsActive = remote.GetBool(IS_POWER_UP_ACTIVE, true);

    const std::string order = remote.GetString(POWER_UP_ORDER, "1,2,3,4");
    std::vector<std::string> skipped;
    PowerUpOrderList = ParsePowerUpOrder(order, &skipped);
    if (!skipped.empty()) {
        std::string pieces;
        for (const std::string& piece : skipped) pieces += (pieces.empty() ? "'" : ", '") + piece + "'";
        ReportReplaced(POWER_UP_ORDER, "\"" + order + "\"",
                       "with pieces that are not whole numbers (" + pieces + ")", "the others", context);
    }

    PowerUpInterval = ReadPositive(POWER_UP_INTERVAL, 120.0f, context);
    SpawnSoldiersPowerUpSoldierSpawnCount = ReadCount(POWER_UP_SOLDIER_SPAWN_COUNT, 5, context);
    IsMoneyWorkerActive = remote.GetBool(IS_MONEY_WORKER_ACTIVE, true);
    EnemySpawnRateMultiplier = ReadPositive(ENEMY_SPAWN_RATE_MULTIPLIER, 1.0f, context);
    IsDungeonsActive = remote.GetBool(IS_DUNGEON_ACTIVE, true);
    IsTutorialTipsActive = remote.GetBool(IS_TUTORIAL_TIPS_ACTIVE, true);
}

}  // namespace halvorn
