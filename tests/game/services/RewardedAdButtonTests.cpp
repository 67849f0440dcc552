/*
 * Presses rewarded-advert buttons over a scripted ad wrapper and checks which analytics events and
 * payouts follow. A press reports a tap and shows a video; its result arrives on a later frame and
 * may report a completion and run OnSuccessful. The events collect in the analytics sink and the
 * payouts in the successes list. Both last for the whole test, so tests that loop over cases clear
 * them before each one. MakeButton, Press and Reported cover building, acting and reading back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/ui/Button.h"
#include "game/framework/IntRef.h"
#include "game/services/RegisterServicesTypes.h"
#include "game/services/RewardedAdButton.h"
#include "tests/game/services/ScriptedAds.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {
namespace {

constexpr int32_t LEVEL_INDEX = 3;

// Panels with rewarded buttons over a ready handler; the buttons' events and every OnSuccessful are
// written down, as "tapped_Offer@3" and "Offer succeeded".
class RewardedAdButtonTest : public WorldTest {
protected:
    RecordingAnalyticsSink analytics;
    // Declared after the sink it installs, so on destruction the service is taken back out before
    // the sink itself goes.
    ScopedService<AnalyticsSink> useAnalytics{analytics};
    ScriptedAds adverts;
    ScriptedAdWrapper& ads = adverts.Wrapper;
    IntRef& levelIndex = *world.Assets().Create<IntRef>("base/CurrentLevelIndex", LEVEL_INDEX);
    std::vector<std::string> successes;

    void SetUp() override {
        adverts.StartIn(world);
        // Without this frame the wrapper would not yet be ready when a test makes its first press.
        Frames(1);
    }

    RewardedAdButton& MakeButton(const std::string& eventText, bool closeAfterReward = false,
                                 bool quarrowEvent = true) {
        GameObject& object = Make(eventText + "Button");
        // Kept inactive until the Button is present and the fields are set, because the component
        // looks for its Button when it is created and logs an error if there is none.
        object.SetActive(false);
        object.AddComponent<Button>();
        auto& button = object.AddComponent<RewardedAdButton>();
        button.EventText = eventText;
        button.CloseAfterReward = closeAfterReward;
        button.QuarrowEvent = quarrowEvent;
        button.CurrentLevelIndex = &levelIndex;
        // The lambda copies eventText because it runs frames later, when the caller's string may
        // be gone. A payout for "Offer" is stored as "Offer succeeded".
        button.OnSuccessful.Add(object.GetHandleId(),
                                [this, eventText] { successes.push_back(eventText + " succeeded"); });
        object.SetActive(true);
        return button;
    }
    // Needs a Button on the same object, which MakeButton adds; the pointer is used without a
    // check.
    static void Press(RewardedAdButton& button) { button.GetComponent<Button>()->Press(); }

    // The "rewarded_" events; the impression events are the wrapper's.
    std::vector<std::string> Reported() const {
        const std::string prefix = "rewarded_";
        std::vector<std::string> reported;
        for (const AnalyticsEvent& event : analytics.Events) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. "rewarded_tapped_Offer" at level 3 becomes "tapped_Offer@3".
            if (event.Name.rfind(prefix, 0) != 0) continue;
            reported.push_back(event.Name.substr(prefix.size()) + "@" + std::to_string(event.Level));
        }
        return reported;
    }
};

TEST_F(RewardedAdButtonTest, APaidRewardIsReportedAnsweredAndClosesTheButtonWhenAsked) {
    for (bool close : {false, true}) {
        analytics.Events.clear();
        successes.clear();
        // Each pass builds a new button. The one from the first pass stays active but is not
        // pressed again.
        RewardedAdButton& button = MakeButton("Offer", close);
        Press(button);
        EXPECT_EQ(Reported(), std::vector<std::string>{"tapped_Offer@3"});
        EXPECT_TRUE(successes.empty()) << "nothing before the video has ended";
        // The result is delivered by the frame pump, so nothing is paid inside Press itself.
        Frames(1);
        EXPECT_EQ(Reported(), (std::vector<std::string>{"tapped_Offer@3", "completed_Offer@3"}));
        EXPECT_EQ(successes, std::vector<std::string>{"Offer succeeded"});
        EXPECT_EQ(button.GetGameObject().ActiveSelf(), !close);
    }
}

// A failed video still pays, and its button says it completed; a skipped one does neither.
TEST_F(RewardedAdButtonTest, OnlyAPaidRewardCompletes) {
    const struct {
        RewardedAdResult Result;
        bool Completes;
    } cases[] = {
        {RewardedAdResult::Finished, true},
        {RewardedAdResult::Skipped, false},
        {RewardedAdResult::Failed, true},
    };
    RewardedAdButton& button = MakeButton("Offer");
    for (const auto& test : cases) {
        analytics.Events.clear();
        successes.clear();
        // The result is set before the press, since the press is what shows the video.
        ads.Script({.Result = test.Result});
        Press(button);
        Frames(2);
        const std::vector<std::string> completed = {"tapped_Offer@3", "completed_Offer@3"};
        const std::vector<std::string> skipped = {"tapped_Offer@3"};
        EXPECT_EQ(Reported(), test.Completes ? completed : skipped) << static_cast<int>(test.Result);
        EXPECT_EQ(successes.size(), test.Completes ? 1u : 0u) << static_cast<int>(test.Result);
    }
}

// Two presses before any result: two videos, and the one pending reward, the second press's, pays once.
TEST_F(RewardedAdButtonTest, TwoQuickPressesPayOnceForTheSecond) {
    RewardedAdButton& first = MakeButton("First");
    RewardedAdButton& second = MakeButton("Second");
    const struct {
        RewardedAdButton* Pressed[2];
        std::vector<std::string> Reported;
        std::vector<std::string> Successes;
    } cases[] = {
        {{&first, &first}, {"tapped_First@3", "tapped_First@3", "completed_First@3"}, {"First succeeded"}},
        {{&first, &second},
         {"tapped_First@3", "tapped_Second@3", "completed_Second@3"},
         {"Second succeeded"}},
    };
    for (const auto& test : cases) {
        analytics.Events.clear();
        successes.clear();
        LogCapture log;
        // ShownCount keeps growing across the cases, so each case measures the difference from its
        // own start.
        const int shownBefore = ads.ShownCount;
        Press(*test.Pressed[0]);
        Press(*test.Pressed[1]);
        // Three frames let both results arrive. With First then Second pressed, the first result
        // pays Second, whose press replaced the pending reward, and the next result finds none and
        // logs it.
        Frames(3);
        EXPECT_EQ(ads.ShownCount - shownBefore, 2);
        EXPECT_EQ(Reported(), test.Reported);
        EXPECT_EQ(successes, test.Successes);
        EXPECT_TRUE(log.Contains("REWARDED_RESULT REWARD WAS NULL")) << "the second result finds nothing";
    }
}

TEST_F(RewardedAdButtonTest, WithoutQuarrowEventNothingIsReportedButTheRewardIsPaid) {
    // The two false arguments are closeAfterReward and quarrowEvent.
    Press(MakeButton("Offer", false, false));
    Frames(1);
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(successes, std::vector<std::string>{"Offer succeeded"});
}

TEST_F(RewardedAdButtonTest, ARewardArrivingAfterTheButtonIsGoneDoesNothing) {
    // The half-second delay leaves room to destroy the button between the press and the result.
    ads.Script({.DelaySeconds = 0.5f});
    RewardedAdButton& button = MakeButton("Offer");
    Press(button);
    world.Destroy(button.GetGameObject());
    Seconds(1.0f);
    // Shows that the result really did arrive, so the empty successes list is not just a video
    // still running.
    EXPECT_EQ(ads.ResultCount, 1);
    EXPECT_EQ(Reported(), std::vector<std::string>{"tapped_Offer@3"});
    EXPECT_TRUE(successes.empty());
}

TEST_F(RewardedAdButtonTest, WithoutAButtonOnItsObjectItSaysSo) {
    LogCapture log;
    GameObject& object = Make("Panel");
    // The object is already active, so the component is created, and logs, inside AddComponent.
    object.AddComponent<RewardedAdButton>();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].Message, "Button not found");
    EXPECT_EQ(log.Entries()[0].Context, "Panel");
}

TEST_F(RewardedAdButtonTest, ContentNamesItsFieldsByTheirDataNames) {
    TypeRegistry registry;
    RegisterServicesTypes(registry);
    const TypeInfo* type = registry.Find("RewardedAdButton");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& field : type->Fields()) names.push_back(field.Name);
    // The comparison covers order as well as spelling, so renaming, adding or reordering a
    // registered field fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"CloseAfterReward", "OnSuccessful", "QuarrowEvent",
                                               "EventText", "CurrentLevelIndex"}));
}

}  // namespace
}  // namespace halvorn::testing
