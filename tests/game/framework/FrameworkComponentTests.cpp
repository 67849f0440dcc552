/*
 * Checks that a frame-rate limiter writes its target to the world's clock once its object is
 * active, and that a shared save key keeps its exact text.
 */
#include <gtest/gtest.h>

#include "game/framework/FpsLimiter.h"
#include "game/framework/SaveKeyManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using FrameworkComponents = testing::WorldTest;

TEST_F(FrameworkComponents, FpsLimiterSetsTheTargetFrameRateWhenCreated) {
    Make("Default").AddComponent<FpsLimiter>();
    EXPECT_EQ(world.GetTime().TargetFrameRate(), 60);
    GameObject& object = Make("Limiter");
    // While the object is inactive TargetFps can still be set: the clock stays at 60 until
    // activation, then reads 30.
    object.SetActive(false);
    object.AddComponent<FpsLimiter>().TargetFps = 30;
    EXPECT_EQ(world.GetTime().TargetFrameRate(), 60);
    object.SetActive(true);
    EXPECT_EQ(world.GetTime().TargetFrameRate(), 30);
}

TEST(SaveKeyManager, SharesTheDungeonFlagKey) {
    EXPECT_EQ(SaveKeyManager::IsPlayerInDungeonKey, "IS_PLAYER_IN_DUNGEON");
}

}  // namespace
}  // namespace halvorn
