/*
 * Supplies haptics, analytics and adverts that do nothing, each as one object made at the first
 * call of its Fallback, so that callers get a usable reference without a null check.
 */
#include "engine/services/AdWrapper.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/HapticDevice.h"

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

class NoAdverts final : public AdWrapper {
public:
    void Initialize(AdConfiguration) override {}
    // A caller that asks first is told no, and so has no reason to call ShowRewarded, which does
    // nothing here.
    bool IsRewardedAvailable() override { return false; }
    void ShowRewarded() override {}
    void DeliverCallbacks(float) override {}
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

AdWrapper& AdWrapper::Fallback() {
    static NoAdverts wrapper;
    return wrapper;
}

}  // namespace halvorn
