/*
 * Tests two kinds of single instance, both kept per world, through small subclasses. A TrailKeeper
 * is looked up when asked for and made if the scene has none. An AdService takes the role when it
 * is added, outlives scene unloads, and reads as null until one has been added. Destroyed objects
 * are checked both before and after the next frame, since an instance must count as gone as soon
 * as it is destroyed.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Log.h"
#include "game/framework/HalvornSingleton.h"
#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class TrailKeeper : public HalvornSingleton<TrailKeeper> {
public:
    // The tests expect this text as the name of the object made on request and in the error about
    // duplicates.
    static constexpr std::string_view TYPE_NAME = "TrailKeeper";
};

class AdService : public HalvornSingleton_DontDestroyOnLoad<AdService> {
public:
    int SetUps = 0;
    void OnCreate() override {
        // The base runs first so that the choice of instance is settled when IsTheInstance is
        // asked. A duplicate then skips its set-up and SetUps stays 0.
        HalvornSingleton_DontDestroyOnLoad::OnCreate();
        if (IsTheInstance()) ++SetUps;
    }
};

using HalvornSingletons = testing::WorldTest;

TEST_F(HalvornSingletons, WithNoneInTheSceneAnObjectNamedAfterTheTypeIsMadeOnce) {
    TrailKeeper& made = TrailKeeper::Instance(world);
    EXPECT_EQ(made.GetGameObject().Name(), "TrailKeeper");
    EXPECT_EQ(&TrailKeeper::Instance(world), &made);
    EXPECT_EQ(world.FindObjectsOfType<TrailKeeper>().size(), 1u);
}

TEST_F(HalvornSingletons, TheOneInTheSceneIsFoundAndKept) {
    TrailKeeper& placed = Make("Player Trail").AddComponent<TrailKeeper>();
    // The object is called "Player Trail", so the search must go by component type and not by
    // object name.
    EXPECT_EQ(&TrailKeeper::Instance(world), &placed);
    EXPECT_EQ(world.FindObject("TrailKeeper"), nullptr);
}

TEST_F(HalvornSingletons, OfTwoTheFirstIsKeptTheSecondDestroyedAndTheErrorLoggedOnce) {
    LogCapture log;
    TrailKeeper& first = Make("First").AddComponent<TrailKeeper>();
    GameObject& secondObject = Make("Second");
    TrailKeeper& second = secondObject.AddComponent<TrailKeeper>();
    EXPECT_EQ(&TrailKeeper::Instance(world), &first);
    // Asked before the next frame runs, while the destroyed component can still be read.
    EXPECT_TRUE(second.IsDestroyed());
    // Asking again must not repeat the complaint: the log holds one entry at the end.
    EXPECT_EQ(&TrailKeeper::Instance(world), &first);
    Frames(1);
    EXPECT_EQ(world.FindObjectsOfType<TrailKeeper>().size(), 1u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].Message, "There is more than one TrailKeeper in the scene.");
}

TEST_F(HalvornSingletons, ADestroyedInstanceIsForgottenAndANewOneMade) {
    TrailKeeper& first = TrailKeeper::Instance(world);
    world.Destroy(first.GetGameObject());
    // Requested before any frame has passed since the destruction, so the old instance must
    // already count as absent. The check after the frame shows that its removal does not clear the
    // replacement.
    TrailKeeper& replacement = TrailKeeper::Instance(world);
    EXPECT_NE(&replacement, &first);
    Frames(1);
    EXPECT_EQ(&TrailKeeper::Instance(world), &replacement);
}

TEST_F(HalvornSingletons, TheFirstPersistentOneSurvivesSceneUnloadsAndLaterOnesRemoveThemselves) {
    EXPECT_EQ(AdService::Instance(world), nullptr);
    AdService& first = Make("Ads").AddComponent<AdService>();
    EXPECT_EQ(AdService::Instance(world), &first);
    world.UnloadScene();
    // The rest of the test relies on the surviving instance, so a failure here ends it.
    ASSERT_EQ(AdService::Instance(world), &first);

    GameObject& again = Make("Ads (next scene)");
    AdService& duplicate = again.AddComponent<AdService>();
    // A late copy takes its whole object with it, not just the component.
    EXPECT_TRUE(again.IsDestroyed());
    EXPECT_EQ(duplicate.SetUps, 0);
    Frames(1);
    EXPECT_EQ(world.FindObject("Ads (next scene)"), nullptr);
    EXPECT_EQ(AdService::Instance(world), &first);
    EXPECT_EQ(first.SetUps, 1);
}

// Which copy won belongs to the world: two worlds side by side each elect their own.
TEST(HalvornSingletonWorlds, EachWorldElectsItsOwnInstance) {
    World first;
    World second;
    AdService& inFirst = first.CreateObject("Ads").AddComponent<AdService>();
    // The first world already has its instance; a choice shared between worlds would show up here.
    EXPECT_EQ(AdService::Instance(second), nullptr);
    AdService& inSecond = second.CreateObject("Ads").AddComponent<AdService>();
    // A step in both worlds gives a wrongly scheduled removal the chance to happen before the
    // checks.
    first.Tick(1.0f / 50.0f);
    second.Tick(1.0f / 50.0f);
    EXPECT_EQ(AdService::Instance(first), &inFirst);
    EXPECT_EQ(AdService::Instance(second), &inSecond);
    EXPECT_FALSE(inSecond.GetGameObject().IsDestroyed());
    EXPECT_EQ(inSecond.SetUps, 1);
    EXPECT_NE(&TrailKeeper::Instance(first), &TrailKeeper::Instance(second));
    EXPECT_EQ(TrailKeeper::Instance(second).GetGameObject().Name(), "TrailKeeper");
}

}  // namespace
}  // namespace halvorn
