#include "game/services/AdHandler.h"

#include <utility>

#include "engine/scene/World.h"
#include "engine/services/RewardedAdProvider.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

std::function<void()> g_currentReward;

// A late result pays whatever request is pending then: the player asked for it and watched.
void OnRewardedResult(RewardedAdResult result) {
    // A video that failed to play still pays: the player asked and waited.
    if (result == RewardedAdResult::Skipped) return;
    if (!g_currentReward) {
        EditorDebug::Log("REWARDED_RESULT REWARD WAS NULL");
        return;
    }
    std::function<void()> reward = std::move(g_currentReward);
    g_currentReward = nullptr;
    reward();
}

}  // namespace

void AdHandler::ShowRewarded(std::function<void()> rewardAction) {
    // A pending reward belongs to the world that asked for it.
    static const bool forgetsWithEveryWorld = [] {
        World::RegisterClassStateReset([] { g_currentReward = nullptr; });
        return true;
    }();
    (void)forgetsWithEveryWorld;
    g_currentReward = std::move(rewardAction);
    RewardedAdProvider& provider = RewardedAds::Get();
    if (!provider.IsRewardedAvailable()) return;
    provider.ShowRewarded(OnRewardedResult);
}

}  // namespace halvorn
