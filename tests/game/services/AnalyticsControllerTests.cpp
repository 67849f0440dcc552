/*
 * Checks how the AnalyticsController starts analytics. On creation it asks the backend for a
 * dependency check, and once the answer arrives it turns collection on and either creates the
 * default app or logs the problem. The scripted backend holds its answer until FinishChecks is
 * called, so the tests can look at the state before it or remove the controller first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsBackend.h"
#include "game/services/AnalyticsController.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class AnalyticsControllers : public testing::WorldTest {
protected:
    ScriptedAnalyticsBackend backend;
    // Must follow the backend it installs and come before any controller is made, since a
    // controller asks for its check as soon as it is added.
    ScopedService<AnalyticsBackend> useBackend{backend};

    AnalyticsController& Controller(std::string name = "AnalyticsController") {
        return Make(std::move(name)).AddComponent<AnalyticsController>();
    }
};

TEST_F(AnalyticsControllers, TheFirstChecksTheDependenciesOnceAndALaterOneRemovesItself) {
    AnalyticsController& first = Controller();
    // The first controller survives the unloading of its scene, so the one made next finds it and
    // gives way at once, without a frame in between.
    world.UnloadScene();
    AnalyticsController& second = Controller("AnalyticsController (next scene)");
    EXPECT_TRUE(second.GetGameObject().IsDestroyed());
    EXPECT_EQ(AnalyticsController::Instance(world), &first);
    // One check is waiting and not two: the later controller removed itself without asking.
    ASSERT_EQ(backend.PendingChecks(), 1u);
    EXPECT_FALSE(backend.CollectionEnabled) << "collection waits for the check";

    LogCapture log;
    backend.FinishChecks();
    EXPECT_TRUE(backend.CollectionEnabled);
    EXPECT_EQ(backend.DefaultAppsCreated, 1);
    EXPECT_TRUE(log.Entries().empty());
}

struct Problem {
    AnalyticsDependencyStatus Status;
    const char* Name;
};

// Lists each problem status with the word expected in the log, so that a changed name shows up
// here.
const Problem PROBLEMS[] = {
    {AnalyticsDependencyStatus::Missing, "Missing"},
    {AnalyticsDependencyStatus::Disabled, "Disabled"},
    {AnalyticsDependencyStatus::UpdateRequired, "UpdateRequired"},
    {AnalyticsDependencyStatus::Failed, "Failed"},
};

// The whole line is compared, so nothing else (no key, no setting) can ride along with the status.
TEST(AnalyticsController, ADependencyProblemIsOneErrorNamingOnlyTheStatusAndCollectionStaysOn) {
    for (const Problem& problem : PROBLEMS) {
        // Each status gets its own world and backend, because a controller left from the case
        // before would make the new one remove itself.
        World world;
        ScriptedAnalyticsBackend backend;
        ScopedService<AnalyticsBackend> useBackend(backend);
        backend.Status = problem.Status;
        world.CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
        // The capture starts after the controller is created, so the single entry counted below
        // comes from the answer to the check.
        LogCapture log;
        backend.FinishChecks();

        EXPECT_TRUE(backend.CollectionEnabled) << problem.Name;
        // Here a problem differs from success: collection is on in both, but no default app is
        // created.
        EXPECT_EQ(backend.DefaultAppsCreated, 0) << problem.Name;
        ASSERT_EQ(log.Entries().size(), 1u) << problem.Name;
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].Message,
                  std::string("Analytics dependencies are not all available: ") + problem.Name);
        EXPECT_EQ(log.Entries()[0].Context, "AnalyticsController");
    }
}

TEST_F(AnalyticsControllers, AnAnswerAfterTheControllerIsGoneDoesNothing) {
    AnalyticsController& controller = Controller();
    world.Destroy(controller.GetGameObject());
    // The frame lets the destroyed controller be freed while its check is still waiting.
    Frames(1);
    LogCapture log;
    // With this status a living controller would log an error, so an empty log shows that the
    // answer was dropped.
    backend.Status = AnalyticsDependencyStatus::Missing;
    backend.FinishChecks();
    EXPECT_FALSE(backend.CollectionEnabled);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace halvorn
