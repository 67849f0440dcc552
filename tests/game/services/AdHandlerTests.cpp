/*
 * Runs the AdHandler against a scripted ad wrapper and notes in a list each reward that gets paid.
 * A request stores its reward as the pending one and asks the wrapper for a video; the result
 * comes back later, and the handler then pays whatever is pending or keeps it. The wrapper is
 * ready only a frame after the handler starts, so tests go through Start unless the early phase is
 * what they check. Counters on the wrapper tell how often it was initialized, showed a video and
 * gave a result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/devtools/CheatSwitch.h"
#include "game/services/AdHandler.h"
#include "tests/game/services/ScriptedAds.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {
namespace {

// Logged when a result arrives and no reward is pending, which makes it a count of surplus
// results.
constexpr const char* NO_REWARD = "REWARDED_RESULT REWARD WAS NULL";

class Offer : public Component {};

#if HALVORN_DEV_FEATURES
void CheatsOn(World& world) {
    CheatSwitch::Of(world).SetCheatsActive(true);
}
#endif

// Compares whole messages, so a longer line that contains the text is not counted.
int CountMessages(const LogCapture& log, const std::string& message) {
    int count = 0;
    for (const LogEntry& entry : log.Entries()) count += entry.Message == message ? 1 : 0;
    return count;
}

class AdHandlerTest : public WorldTest {
protected:
    ScriptedAds adverts;
    // Refers into adverts, so it must stay declared after it.
    ScriptedAdWrapper& ads = adverts.Wrapper;
    // Null until Start has run; a test that calls StartIn itself has to use AdHandler::Instance.
    AdHandler* handler = nullptr;
    std::vector<std::string> paid;

    // The handler, with its wrapper ready.
    AdHandler& Start() {
        handler = &adverts.StartIn(world);
        Frames(1);
        return *handler;
    }
    std::function<void()> Reward(std::string name) {
        // The name is copied into the closure because the reward may run many frames after the
        // request was made.
        return [this, name] { paid.push_back(name); };
    }
};

TEST_F(AdHandlerTest, ARequestBeforeTheWrapperIsReadyShowsNothingAndALateResultPaysWhatIsPending) {
    adverts.StartIn(world);
    // This request comes before the first frame, while the wrapper is not ready. It shows no
    // video, and nothing is paid for it once the wrapper is ready.
    AdHandler::ShowRewarded(world, Reward("early"));
    EXPECT_EQ(ads.ShownCount, 0);
    Frames(1);
    ASSERT_TRUE(AdHandler::Instance(world)->IsSdkInitialized());
    EXPECT_TRUE(paid.empty());

    // The scripted answer serves the next video only; the request after it gets the default
    // answer, which is made unavailable below.
    ads.Script({.DelaySeconds = 1.0f});
    AdHandler::ShowRewarded(world, Reward("shown"));
    ads.DefaultAnswer.Available = false;
    // No video is available for this request, yet it replaces the pending reward. When the first
    // video ends after 1 second, its result therefore pays "not shown" and "shown" is lost.
    AdHandler::ShowRewarded(world, Reward("not shown"));
    EXPECT_EQ(ads.ShownCount, 1);
    Seconds(1.1f);
    EXPECT_EQ(ads.ResultCount, 1);
    EXPECT_EQ(paid, std::vector<std::string>{"not shown"});
}

// A skipped video leaves its reward pending. The failed case comes straight after it and still
// pays just once, because its own request replaces the reward left over.
TEST_F(AdHandlerTest, AFinishedOrFailedVideoPaysAndASkippedOneDoesNot) {
    const struct {
        RewardedAdResult Result;
        bool Pays;
    } cases[] = {
        {RewardedAdResult::Finished, true},
        {RewardedAdResult::Skipped, false},
        {RewardedAdResult::Failed, true},
    };
    Start();
    for (const auto& test : cases) {
        paid.clear();
        ads.Script({.Result = test.Result});
        AdHandler::ShowRewarded(world, Reward("reward"));
        Frames(2);
        EXPECT_EQ(paid.size(), test.Pays ? 1u : 0u) << static_cast<int>(test.Result);
        EXPECT_EQ(handler->HasPendingReward(), !test.Pays) << static_cast<int>(test.Result);
    }
}

TEST_F(AdHandlerTest, ANewerRequestReplacesThePendingOneAndARequestPaysOnce) {
    Start();
    LogCapture log;
    AdHandler::ShowRewarded(world, Reward("first"));
    AdHandler::ShowRewarded(world, Reward("second"));
    EXPECT_EQ(ads.ShownCount, 2);
    Frames(3);
    // Both videos deliver a result. The first one pays "second", the reward pending at that time,
    // and the other finds nothing pending and logs NO_REWARD.
    EXPECT_EQ(ads.ResultCount, 2);
    EXPECT_EQ(paid, std::vector<std::string>{"second"});
    EXPECT_EQ(CountMessages(log, NO_REWARD), 1);
}

TEST_F(AdHandlerTest, ARewardThatAsksForAnotherVideoKeepsThatRequest) {
    Start();
    // The handler has to clear the pending reward before it runs it. Clearing it afterwards would
    // wipe out the request made inside the reward, and "second" would never be paid.
    AdHandler::ShowRewarded(world, [this] {
        paid.push_back("first");
        AdHandler::ShowRewarded(world, Reward("second"));
    });
    Frames(1);
    EXPECT_EQ(paid, std::vector<std::string>{"first"});
    EXPECT_TRUE(handler->HasPendingReward());
    Frames(2);
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ads.ShownCount, 2);
}

TEST_F(AdHandlerTest, ARewardIsSkippedOnceItsRequesterIsGone) {
    enum class Requester { Alive, BeingDestroyed, Freed };
    const struct {
        Requester State;
        bool Pays;
    } cases[] = {{Requester::Alive, true}, {Requester::BeingDestroyed, false}, {Requester::Freed, false}};
    Start();
    for (const auto& test : cases) {
        paid.clear();
        GameObject& object = Make("Offer");
        ads.Script({.DelaySeconds = 0.5f});
        // The handle names the component that asked, and the handler checks it when the result
        // arrives.
        AdHandler::ShowRewarded(world, Reward("offer"), object.AddComponent<Offer>().Handle());
        // Destroy only marks the object, and the next frame frees it. Stopping before or after
        // that frame gives the two different states of a lost requester.
        if (test.State != Requester::Alive) world.Destroy(object);
        if (test.State == Requester::Freed) Frames(1);
        // Delivered outside a frame, so that a destroyed requester has not been freed yet.
        ads.DeliverCallbacks(0.5f);
        EXPECT_EQ(paid.size(), test.Pays ? 1u : 0u) << static_cast<int>(test.State);
        // The reward of a lost requester is dropped and not kept, so it cannot be paid by a later
        // result.
        EXPECT_FALSE(handler->HasPendingReward()) << static_cast<int>(test.State);
        Frames(1);
    }
}

#if HALVORN_DEV_FEATURES
TEST_F(AdHandlerTest, WithTheCheatsOnTheWrapperIsNeverStartedAndEveryRequestPaysAtOnce) {
    // The cheats go on before the handler starts, since the test also expects the wrapper never to
    // be initialized.
    CheatsOn(world);
    Start();
    AdHandler::ShowRewarded(world, Reward("first"));
    EXPECT_EQ(paid, std::vector<std::string>{"first"});
    AdHandler::ShowRewarded(world, Reward("second"));
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(handler->HasPendingReward());
    EXPECT_EQ(ads.InitializeCount, 0);
    EXPECT_EQ(ads.ShownCount, 0);
    // Further frames bring no late result that would pay a reward a second time.
    Frames(2);
    EXPECT_EQ(paid.size(), 2u);
}
#endif

TEST_F(AdHandlerTest, ALaterHandlerRemovesItselfAndTheFirstKeepsServing) {
    AdHandler& first = Start();
    GameObject& later = Make("AdHandler (next scene)");
    later.AddComponent<AdHandler>();
    // The later handler is gone after a frame, and it must not have initialized the wrapper again,
    // so that count stays at 1.
    Frames(1);
    EXPECT_EQ(AdHandler::Instance(world), &first);
    EXPECT_EQ(world.FindObjectsOfType<AdHandler>().size(), 1u);
    EXPECT_EQ(ads.InitializeCount, 1);
    AdHandler::ShowRewarded(world, Reward("reward"));
    Frames(1);
    EXPECT_EQ(paid, std::vector<std::string>{"reward"});
}

TEST_F(AdHandlerTest, WithoutAHandlerARequestIsLoggedAndNothingRuns) {
    LogCapture log;
    // The call is static and looks for the handler in the world, so it has to cope with finding
    // none.
    AdHandler::ShowRewarded(world, Reward("reward"));
    Frames(1);
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(log.Contains("there is no AdHandler"));
}

// The wrapper gets the credentials; the development log never does, whatever the settings lack.
TEST_F(AdHandlerTest, AStartUpHandsTheCredentialsToTheWrapperAndNeverWritesThem) {
    const struct {
        const char* Missing;
        bool Starts;
    } cases[] = {{"", true}, {"sdkKey", false}, {"adUnitIds", false}};
    for (const auto& test : cases) {
        // Each case needs a world without the handler of the case before, which would otherwise
        // stay the serving one. The old world is torn down before the new one is built.
        _world.reset();
        _world.emplace();
        ServiceSettings settings = ScriptedAds::Settings();
        if (std::string(test.Missing) == "sdkKey") settings.SdkKey.clear();
        if (std::string(test.Missing) == "adUnitIds") settings.AdUnitIds.clear();
        adverts.Services = settings;
        // The wrapper outlives the worlds and its counter runs on through the cases, so only the
        // difference tells about this one.
        const int startsBefore = ads.InitializeCount;
        // Capturing begins before Start so that the lines written during start-up are searched
        // too.
        LogCapture log;
        Start();
        AdHandler::ShowRewarded(world, Reward("first"));
        // Two requests in a row leave one result without a reward, which makes the handler log
        // something even when the settings are complete.
        AdHandler::ShowRewarded(world, Reward("second"));
        Frames(3);
        EXPECT_EQ(ads.InitializeCount - startsBefore, test.Starts ? 1 : 0) << test.Missing;
        if (test.Starts) {
            EXPECT_EQ(ads.Configuration().SdkKey, ScriptedAds::SDK_KEY);
            EXPECT_EQ(ads.Configuration().RewardedAdUnitIds, std::vector<std::string>{ScriptedAds::AD_UNIT});
            EXPECT_EQ(CountMessages(log, NO_REWARD), 1);
        } else {
            EXPECT_TRUE(log.Contains(std::string("have no ") + test.Missing)) << test.Missing;
        }
        // An empty log would pass the two checks below without proving anything.
        ASSERT_FALSE(log.Entries().empty()) << test.Missing;
        EXPECT_FALSE(log.Contains(ScriptedAds::SDK_KEY)) << test.Missing;
        EXPECT_FALSE(log.Contains(ScriptedAds::AD_UNIT)) << test.Missing;
    }
}

}  // namespace
}  // namespace halvorn::testing
