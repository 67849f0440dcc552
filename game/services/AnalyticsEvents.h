#pragma once

#include <cstdint>
#include <string_view>

namespace halvorn {

// Every report the game sends, one function each, so that an event's name and parameters are written in
// one place. The senders decide when (and check their own analytics flag); these only say what.
namespace AnalyticsEvents {

// The level reports.
void LevelStarted(int32_t baseLevel);
void LevelCompleted(int32_t completedLevel);
void LevelFailed(int32_t baseLevel);

// The dungeon. DungeonCompleted is counted against the base it was entered from: it is sent with
// baseLevel - 1.
void DungeonFailed(int32_t baseLevel);
void DungeonStarted(int32_t completedLevel);
void DungeonCompleted(int32_t baseLevel);

// saveKey + "_upgraded" with "toLevel": an upgrade was bought, maxed or reset.
void Upgraded(std::string_view saveKey, int32_t currentLevel, int32_t toLevel);

// "area_unlocked_" + key: an unlock area opened, or a cooldown object was used (the two share the name).
void AreaUnlocked(std::string_view areaSaveKey, int32_t baseIndex);
void CooldownObjectUsed(std::string_view eventKey, int32_t baseIndex);

// The requests for a rewarded video, by the thing that offers it.
void RewardedForArea(std::string_view key, int32_t baseIndex);
void RewardedTapped(std::string_view eventText, int32_t levelIndex);
void RewardedCompleted(std::string_view eventText, int32_t levelIndex);
void RewardedPile(std::string_view pileSaveKey, int32_t baseLevel);

void HostageTo(std::string_view eventString, int32_t baseIndex);
void PlayerCollectGem(int32_t baseIndex);
void PlayerOrderAttack(int32_t currentBase);

// A paid impression of a rewarded video, for the analytics service: "ad_impression" and
// "custom_ad_impression" with the same six parameters, the last "currency" = "USD". `platform` is the
// mediation platform's name, a setting.
void AdImpression(std::string_view platform, std::string_view source, std::string_view adUnit,
                  std::string_view format, double value);

}  // namespace AnalyticsEvents

}  // namespace halvorn
