/*
 * Drives the wrapper through small deliveries of hand-fed time and checks what it raises and in
 * which delivery. A Listener subscribes in its constructor, keeps its own running time and stamps
 * each event with it, so a test compares one list of strings. Calls such as Initialize and
 * ShowRewarded raise nothing themselves; results come out of DeliverCallbacks, so a test runs the
 * listener forward before it looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ScriptedAdWrapper.h"

namespace halvorn {
namespace {

// Writes down what the wrapper raises, each with the wrapper's time, as "ready@0.5".
class Listener {
public:
    std::vector<std::string> Heard;

    // The subscriptions capture this listener's address, so it must stay where it is for as long
    // as the wrapper delivers.
    explicit Listener(ScriptedAdWrapper& wrapper) : _wrapper(&wrapper) {
        wrapper.OnReady.Subscribe([this] { Hear("ready"); });
        wrapper.OnRewardedResult.Subscribe([this](RewardedAdResult result) {
            // Indexed by the enum's numeric value, so the names must keep the order of
            // RewardedAdResult.
            static const char* const NAMES[] = {"failed", "skipped", "finished"};
            Hear(NAMES[static_cast<int>(result)]);
        });
        wrapper.OnRewardedClosed.Subscribe([this] { Hear("closed"); });
        wrapper.OnRevenuePaid.Subscribe([this](const AdRevenuePaid& paid) {
            Paid.push_back(paid);
            Hear("revenue");
        });
    }

    // Delivers in steps of 0.25 s up to `until` seconds since the start.
    void RunUntil(double until) {
        // The half step of margin makes the last delivery land on `until`: from 0.25 towards 0.5,
        // 0.375 passes and 0.625 does not. Time moves before the delivery, so events carry the
        // time at its end.
        while (_now + 0.125 < until) {
            _now += 0.25;
            _wrapper->DeliverCallbacks(0.25f);
        }
    }

    std::vector<AdRevenuePaid> Paid;

private:
    void Hear(const char* what) {
        // Four characters keep two decimals below ten seconds: 0.5 prints as 0.500000 and is cut
        // to 0.50.
        Heard.push_back(std::string(what) + "@" + std::to_string(_now).substr(0, 4));
    }

    ScriptedAdWrapper* _wrapper;
    double _now = 0;
};

AdConfiguration Configuration() {
    return {"key", {"unit-1", "unit-2"}, 0.02};
}

TEST(ScriptedAdWrapper, IsNotReadyBeforeItsReadyDelayHasPassedInDeliveries) {
    ScriptedAdWrapper wrapper;
    Listener listener(wrapper);
    EXPECT_FALSE(wrapper.IsRewardedAvailable());
    wrapper.ShowRewarded();
    // Goes past the listener, whose time stays at 0, so the stamps below count from Initialize.
    wrapper.DeliverCallbacks(1.0f);
    EXPECT_TRUE(listener.Heard.empty()) << "not started: nothing at all";

    wrapper.ReadyDelaySeconds = 0.5f;
    wrapper.Initialize(Configuration());
    EXPECT_EQ(wrapper.Configuration().RewardedAdUnitIds, (std::vector<std::string>{"unit-1", "unit-2"}));
    EXPECT_FALSE(wrapper.IsRewardedAvailable());
    // One delivery of 0.25 s is short of the 0.5 s delay; the second reaches it.
    listener.RunUntil(0.25);
    EXPECT_FALSE(wrapper.IsReady());
    listener.RunUntil(0.5);
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"ready@0.50"}));
    EXPECT_TRUE(wrapper.IsRewardedAvailable());
    EXPECT_EQ(wrapper.ShownCount, 0) << "asking is not showing";
}

// One answer per request, in script order, then the default; each result after its own delay. A played
// video pays as it starts and closes with its result; a failed one does neither.
TEST(ScriptedAdWrapper, AnswersEachRequestFromTheScriptThenFromTheDefault) {
    ScriptedAdWrapper wrapper;
    wrapper.DefaultAnswer = {.Available = false};
    wrapper.Script({.Result = RewardedAdResult::Finished, .DelaySeconds = 1.0f});
    wrapper.Script({.Result = RewardedAdResult::Skipped, .DelaySeconds = 0.25f});
    wrapper.Script({.Result = RewardedAdResult::Failed});
    Listener listener(wrapper);
    wrapper.Initialize(Configuration());
    listener.RunUntil(0.25);

    // Three scripted answers are shown; the fourth request meets the unavailable default, so
    // ShowRewarded is not called and ShownCount stays at 3.
    for (int request = 0; request < 4; ++request) {
        if (wrapper.IsRewardedAvailable()) wrapper.ShowRewarded();
    }
    EXPECT_EQ(wrapper.ShownCount, 3);
    EXPECT_EQ(wrapper.ScriptedAnswersLeft(), 0u);
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"ready@0.25"})) << "nothing inside the calls";
    listener.RunUntil(1.5);
    // Shown at 0.25, the delays of 1.0 and 0.25 end at 1.25 and 0.50. Within the delivery at 0.50
    // both revenues come first, and the failure precedes the skip although it was requested later.
    EXPECT_EQ(listener.Heard,
              (std::vector<std::string>{"ready@0.25", "revenue@0.50", "revenue@0.50", "failed@0.50",
                                        "skipped@0.50", "closed@0.50", "finished@1.25", "closed@1.25"}));
    EXPECT_EQ(wrapper.ResultCount, 3);
    EXPECT_EQ(wrapper.PendingCount(), 0u);
}

TEST(ScriptedAdWrapper, ARevenueCarriesTheNetworkTheRewardedUnitThePlacementAndTheConfiguredFigure) {
    ScriptedAdWrapper wrapper;
    wrapper.NetworkName = "SomeNetwork";
    wrapper.Placement = "offer";
    Listener listener(wrapper);
    wrapper.Initialize(Configuration());
    listener.RunUntil(0.25);
    wrapper.ShowRewarded();
    listener.RunUntil(0.5);
    ASSERT_EQ(listener.Paid.size(), 1u);
    const AdRevenuePaid& paid = listener.Paid[0];
    EXPECT_EQ(paid.NetworkName, "SomeNetwork");
    // Two units are configured; the first is the one reported.
    EXPECT_EQ(paid.AdUnitId, "unit-1");
    EXPECT_EQ(paid.Placement, "offer");
    EXPECT_EQ(paid.Format, "Rewarded Video");
    EXPECT_EQ(paid.Revenue, 0.02);
}

// What a subscriber does while a delivery runs (ask for the next video) is answered by a later delivery.
TEST(ScriptedAdWrapper, WhatIsScheduledDuringADeliveryWaitsForTheNextOne) {
    ScriptedAdWrapper wrapper;
    Listener listener(wrapper);
    // Subscribed after the listener, and limited to two shows so the chain ends.
    wrapper.OnRewardedResult.Subscribe([&](RewardedAdResult) {
        if (wrapper.ShownCount < 2) wrapper.ShowRewarded();
    });
    wrapper.Initialize(Configuration());
    listener.RunUntil(0.25);
    wrapper.ShowRewarded();
    listener.RunUntil(0.5);
    // The second video was asked for inside the delivery at 0.50, yet only one result has come by
    // its end.
    EXPECT_EQ(wrapper.ShownCount, 2);
    EXPECT_EQ(wrapper.ResultCount, 1);
    listener.RunUntil(0.75);
    EXPECT_EQ(wrapper.ResultCount, 2);
    EXPECT_EQ(listener.Heard,
              (std::vector<std::string>{"ready@0.25", "revenue@0.50", "finished@0.50", "closed@0.50",
                                        "revenue@0.75", "finished@0.75", "closed@0.75"}));
}

TEST(ScriptedAdWrapper, StartingAgainForgetsWhatWasInFlight) {
    ScriptedAdWrapper wrapper;
    Listener listener(wrapper);
    wrapper.Initialize(Configuration());
    listener.RunUntil(0.25);
    // Would finish at 1.25, well inside the run to 2.0, so its absence from the list shows that
    // the second Initialize dropped it, revenue included.
    wrapper.Script({.DelaySeconds = 1.0f});
    wrapper.ShowRewarded();
    wrapper.Initialize(Configuration());
    EXPECT_FALSE(wrapper.IsReady());
    listener.RunUntil(2.0);
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"ready@0.25", "ready@0.50"}));
    EXPECT_EQ(wrapper.InitializeCount, 2);
    EXPECT_EQ(wrapper.ResultCount, 0);
}

}  // namespace
}  // namespace halvorn
