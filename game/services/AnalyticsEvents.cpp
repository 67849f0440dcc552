/*
 * Turns game events into calls on Analytics. The level reports have kinds of their own; the other
 * gameplay events are custom ones with a name and a level, many of them named through Custom.
 * AdImpression goes through LogEvent instead, which carries parameters and sends 0 as the level.
 * Nothing is stored or filtered here, so calling twice reports twice.
 */
#include "game/services/AnalyticsEvents.h"

#include <string>

#include "game/services/Analytics.h"

namespace halvorn::AnalyticsEvents {

namespace {

// Joins the parts with nothing between them, so the prefix has to bring its own underscore:
// "hostage_to_" and "camp" give "hostage_to_camp". An empty key leaves the bare prefix.
void Custom(std::string_view prefix, std::string_view key, int32_t level) {
    std::string name(prefix);
    name += key;
    Analytics::CustomEvent(std::move(name), level);
}

}  // namespace

void LevelStarted(int32_t baseLevel) {
    Analytics::LevelStarted(baseLevel);
}

void LevelCompleted(int32_t completedLevel) {
    Analytics::LevelCompleted(completedLevel);
}

void LevelFailed(int32_t baseLevel) {
    Analytics::LevelFailed(baseLevel);
}

void DungeonFailed(int32_t baseLevel) {
    Analytics::CustomEvent("DungeonFailed", baseLevel);
}

void DungeonStarted(int32_t completedLevel) {
    Analytics::CustomEvent("DungeonStarted", completedLevel);
}

void DungeonCompleted(int32_t baseLevel) {
    // A baseLevel of 5 is reported as level 4.
    Analytics::CustomEvent("DungeonCompleted", baseLevel - 1);
}

void Upgraded(std::string_view saveKey, int32_t currentLevel, int32_t toLevel) {
    std::string name(saveKey);
    name += "_upgraded";
    // The event's own level is the one before the change; the new level travels as the parameter.
    Analytics::CustomEvent(std::move(name), currentLevel, {{"toLevel", static_cast<int64_t>(toLevel)}});
}

void AreaUnlocked(std::string_view areaSaveKey, int32_t baseIndex) {
    Custom("area_unlocked_", areaSaveKey, baseIndex);
}

void CooldownObjectUsed(std::string_view eventKey, int32_t baseIndex) {
    Custom("area_unlocked_", eventKey, baseIndex);
}

void RewardedForArea(std::string_view key, int32_t baseIndex) {
    Custom("rewarded_for_area_", key, baseIndex);
}

void RewardedTapped(std::string_view eventText, int32_t levelIndex) {
    Custom("rewarded_tapped_", eventText, levelIndex);
}

void RewardedCompleted(std::string_view eventText, int32_t levelIndex) {
    Custom("rewarded_completed_", eventText, levelIndex);
}

// The prefix is also the start of the tapped, completed and area names, so a pile key beginning
// with "tapped_" would read as a RewardedTapped event.
void RewardedPile(std::string_view pileSaveKey, int32_t baseLevel) {
    Custom("rewarded_", pileSaveKey, baseLevel);
}

void HostageTo(std::string_view eventString, int32_t baseIndex) {
    Custom("hostage_to_", eventString, baseIndex);
}

void PlayerCollectGem(int32_t baseIndex) {
    Analytics::CustomEvent("player_collect_gem", baseIndex);
}

void PlayerOrderAttack(int32_t currentBase) {
    Analytics::CustomEvent("player_order_attack", currentBase);
}

void AdImpression(std::string_view platform, std::string_view source, std::string_view adUnit,
                  std::string_view format, double value) {
    const Analytics::Parameters parameters = {
        {"ad_platform", std::string(platform)},
        {"ad_source", std::string(source)},
        {"ad_unit_name", std::string(adUnit)},
        {"ad_format", std::string(format)},
        {"value", value},
        {"currency", std::string("USD")},
    };
    // LogEvent takes its list by value, so the first call leaves the parameters intact for the
    // second.
    Analytics::LogEvent("ad_impression", parameters);
    Analytics::LogEvent("custom_ad_impression", parameters);
}

}  // namespace halvorn::AnalyticsEvents
