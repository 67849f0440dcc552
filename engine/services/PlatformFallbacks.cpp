#include "engine/services/AnalyticsSink.h"
#include "engine/services/HapticDevice.h"
#include "engine/services/RewardedAdProvider.h"

namespace halvorn {

namespace {

class SilentHaptics final : public HapticDevice {
public:
    void Play(HapticTypes) override {}
};

class DiscardingAnalytics final : public AnalyticsSink {
public:
    void Report(AnalyticsEvent) override {}
};

class NoAdverts final : public RewardedAdProvider {
public:
    bool IsRewardedAvailable() override { return false; }
    void ShowRewarded(std::function<void(RewardedAdResult)>) override {}
};

}  // namespace

HapticDevice& HapticDevice::Fallback() {
    static SilentHaptics device;
    return device;
}

AnalyticsSink& AnalyticsSink::Fallback() {
    static DiscardingAnalytics sink;
    return sink;
}

RewardedAdProvider& RewardedAdProvider::Fallback() {
    static NoAdverts provider;
    return provider;
}

}  // namespace halvorn
