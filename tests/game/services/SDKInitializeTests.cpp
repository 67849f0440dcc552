/*
 * Checks the component that starts the social SDK, using a scripted SDK whose start-up ends only
 * when a test calls FinishInitialization. A successful start leads to one activation report, and a
 * failed one to a single error. The SDK can also hide and show the game, which sets the world's
 * time scale to 0 and back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/services/SocialSdk.h"
#include "game/services/SDKInitialize.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class SocialStartUp : public testing::WorldTest {
protected:
    ScriptedSocialSdk sdk;
    ScopedService<SocialSdk> useSdk{sdk};

    SDKInitialize& Starter(std::string name = "SDKInitialize") {
        return Make(std::move(name)).AddComponent<SDKInitialize>();
    }
};

TEST_F(SocialStartUp, StartsTheSdkOnceAndReportsTheActivationWhenItIsUp) {
    Starter();
    Frames(1);
    world.UnloadScene();
    // The first starter survives the scene unload, so the second destroys itself on creation. Its
    // object can still be queried here, and the next frame completes the removal.
    EXPECT_TRUE(Starter("SDKInitialize (next scene)").GetGameObject().IsDestroyed());
    Frames(1);
    EXPECT_EQ(world.FindObject("SDKInitialize (next scene)"), nullptr);
    EXPECT_EQ(sdk.Initializations, 1);
    EXPECT_EQ(sdk.Activations, 0) << "activation waits for the start-up";

    sdk.FinishInitialization(true);
    EXPECT_EQ(sdk.Activations, 1);
}

TEST_F(SocialStartUp, AnSdkAlreadyUpIsOnlyToldOfTheActivation) {
    sdk.Initialized = true;
    Starter();
    Frames(1);
    EXPECT_EQ(sdk.Initializations, 0);
    EXPECT_EQ(sdk.Activations, 1);
}

TEST_F(SocialStartUp, AFailedStartIsLoggedAndNotReportedAsAnActivation) {
    Starter();
    Frames(1);
    // Opened after the start, so the single expected entry can only come from the failed finish.
    LogCapture log;
    sdk.FinishInitialization(false);
    EXPECT_EQ(sdk.Activations, 0);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].Context, "SDKInitialize");
}

TEST_F(SocialStartUp, GameTimeStandsStillWhileTheSdkHidesTheGame) {
    Starter();
    Frames(1);
    sdk.FinishInitialization(true);

    sdk.SetGameShown(false);
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    const double hiddenAt = world.GetTime().GameTime();
    Frames(5);
    // Exact equality holds because a time scale of 0 adds nothing to game time in any of the five
    // frames.
    EXPECT_EQ(world.GetTime().GameTime(), hiddenAt);

    sdk.SetGameShown(true);
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    Frames(5);
    EXPECT_GT(world.GetTime().GameTime(), hiddenAt);
}

TEST_F(SocialStartUp, CallbacksAfterTheStarterIsGoneDoNothing) {
    SDKInitialize& starter = Starter();
    Frames(1);
    // The start-up is still pending here, so both later callbacks reach an SDK whose starter has
    // gone.
    world.Destroy(starter.GetGameObject());
    Frames(1);
    sdk.SetGameShown(false);
    sdk.FinishInitialization(true);
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(sdk.Activations, 0);
}

}  // namespace
}  // namespace halvorn
