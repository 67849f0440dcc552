/*
 * Checks which analytics events come out of paid ads. A scripted video raises the wrapper's
 * revenue callback, the reporter turns it into events, and a recording sink installed as the
 * analytics service keeps them for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsSink.h"
#include "game/services/AdHandler.h"
#include "tests/game/services/ScriptedAds.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {
namespace {

class AdRevenueReporterTest : public WorldTest {
protected:
    RecordingAnalyticsSink analytics;
    // Installs the sink for the length of the test; the sink is declared first because the service
    // must not outlive it.
    ScopedService<AnalyticsSink> useAnalytics{analytics};
    ScriptedAds adverts;
    ScriptedAdWrapper& ads = adverts.Wrapper;

    void SetUp() override {
        adverts.StartIn(world);
        // The wrapper needs a frame to become ready, and a request made before that would show no
        // video.
        Frames(1);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : analytics.Events) names.push_back(event.Name);
        return names;
    }
};

TEST_F(AdRevenueReporterTest, EveryPaidRewardedVideoIsReportedTwiceWithTheSameSixParametersInOrder) {
    ads.NetworkName = "SomeNetwork";
    AdHandler::ShowRewarded(world, [] {});
    Frames(1);
    // The names are asserted first, so the parameter loop below cannot pass on an empty list.
    ASSERT_EQ(Names(), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
    const std::vector<std::pair<std::string, AnalyticsValue>> expected = {
        {"ad_platform", std::string(ScriptedAds::PLATFORM)},
        {"ad_source", std::string("SomeNetwork")},
        {"ad_unit_name", std::string(ScriptedAds::AD_UNIT)},
        {"ad_format", std::string("Rewarded Video")},
        {"value", ScriptedAds::REVENUE},
        {"currency", std::string("USD")},
    };
    // An analytics value is a variant, so equality also compares the stored type: a revenue sent
    // as text or as an integer would fail.
    for (const AnalyticsEvent& event : analytics.Events) EXPECT_EQ(event.Parameters, expected) << event.Name;
}

TEST_F(AdRevenueReporterTest, NothingIsReportedForAVideoThatFailedOrForAnotherFormat) {
    ads.Script({.Result = RewardedAdResult::Failed});
    AdHandler::ShowRewarded(world, [] {});
    Frames(1);
    // Raises the revenue callback directly, with a format other than a rewarded video, to show
    // that the format alone decides.
    ads.OnRevenuePaid.Invoke({"SomeNetwork", ScriptedAds::AD_UNIT, "", "Interstitial", 0.5});
    EXPECT_TRUE(analytics.Events.empty());
    // A normal video still gives its two events, which proves that the silence before was a choice
    // and not a lost connection.
    AdHandler::ShowRewarded(world, [] {});
    Frames(1);
    EXPECT_EQ(analytics.Events.size(), 2u);
}

}  // namespace
}  // namespace halvorn::testing
