#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// How a rewarded video ended; the numbers are what the ad wrapper reports.
enum class RewardedAdResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

// The ad wrapper's rewarded videos: whether one can be shown now, and showing it. The result comes
// later, on the main thread, once per shown video.
class RewardedAdProvider {
public:
    virtual ~RewardedAdProvider() = default;
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewarded(std::function<void(RewardedAdResult)> onResult) = 0;

    // No adverts at all: nothing is ever available.
    static RewardedAdProvider& Fallback();
};

using RewardedAds = ServiceSlot<RewardedAdProvider>;

// Answers every request at once with a scripted result, and keeps count of what was shown.
class ScriptedAdProvider : public RewardedAdProvider {
public:
    bool Available = true;
    RewardedAdResult Result = RewardedAdResult::Finished;
    int ShownCount = 0;

    bool IsRewardedAvailable() override { return Available; }
    void ShowRewarded(std::function<void(RewardedAdResult)> onResult) override {
        ++ShownCount;
        if (onResult) onResult(Result);
    }
};

}  // namespace halvorn
