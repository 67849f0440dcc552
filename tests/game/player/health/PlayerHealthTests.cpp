/*
 * Verifies how the player's health gets its maximum, regenerates, handles immortality and reports
 * death. Tests run on the shared scene, changing health through HurtTo or GiveDamage and stepping
 * time in quarter seconds, so that the one-second regeneration step falls on an exact frame. The
 * shared upgrade and cheat assets outlive a single player, so the last tests count subscribers
 * when a player is disabled, enabled again or replaced. The death report uses a second, barely
 * wired player to isolate the analytics event.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "game/framework/SoundIds.h"
#include "tests/game/player/health/PlayerHealthScene.h"

namespace halvorn {
namespace {

using testing::PlayerHealthScene;

TEST_F(PlayerHealthScene, MaximumIsTheUpgradeTimesTheRemoteMultiplierAndABoughtLevelHealsAtOnce) {
    EXPECT_FLOAT_EQ(health.MaxHealth, 180.0f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 180.0f);
    HurtTo(100.0f);
    // The next level gives 160 x 1.2 = 192 and fills the health from 100 to that maximum without a
    // frame in between.
    upgrade.Upgrade(world.Save());
    EXPECT_FLOAT_EQ(health.MaxHealth, 192.0f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 192.0f);
    EXPECT_EQ(closeRaises, 0) << "a new maximum is no regained health";
}

TEST_F(PlayerHealthScene, StartsMortalWhateverTheCheatSwitchWasLeftAt) {
    // The fixture created this switch as true, so false here means that starting the player reset
    // it.
    EXPECT_FALSE(immortalCheat.Value());
    EXPECT_FALSE(health.Immortal);
}

// One row of the regeneration table: where the player stands, the health expected after each
// second, and how often the bar is asked to close.
struct RegenerationCase {
    const char* Where;
    bool Outside;
    float AfterOneSecond;
    float AfterTwoSeconds;
    int CloseRaises;
};

class PlayerRegeneration : public PlayerHealthScene,
                           public ::testing::WithParamInterface<RegenerationCase> {};

TEST_P(PlayerRegeneration, RegainsStepByStepOnlyInsideTheBaseAndClosesTheBarWhenFull) {
    isOutSide.SetValue(GetParam().Outside);
    // Ten below the maximum, which is exactly two regeneration steps of 5.
    HurtTo(170.0f);
    Seconds(1.0f, QUARTER);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), GetParam().AfterOneSecond);
    EXPECT_EQ(closeRaises, 0);
    Seconds(1.0f, QUARTER);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), GetParam().AfterTwoSeconds);
    EXPECT_EQ(closeRaises, GetParam().CloseRaises);
    // Two more steps' worth of time at full health must not push it past 180.
    Seconds(2.0f, QUARTER);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), GetParam().AfterTwoSeconds) << "never above the maximum";
}

INSTANTIATE_TEST_SUITE_P(Where, PlayerRegeneration,
                         ::testing::Values(RegenerationCase{"InsideTheBase", false, 175.0f, 180.0f, 1},
                                           RegenerationCase{"Outside", true, 170.0f, 170.0f, 0}),
                         [](const auto& test) { return std::string(test.param.Where); });

TEST_F(PlayerHealthScene, TheRegenerationTimerKeepsItsTimeWhileItPauses) {
    HurtTo(170.0f);
    // Half of the one-second step is used up inside the base before the pause.
    Seconds(0.5f, QUARTER);
    isOutSide.SetValue(true);
    Seconds(3.0f, QUARTER);
    isOutSide.SetValue(false);
    // The halves before and after the pause add up to one step, giving 175. A timer reset by
    // leaving the base would still show 170.
    Seconds(0.5f, QUARTER);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 175.0f);
}

TEST_F(PlayerHealthScene, AtZeroOnlyAnImmortalPlayerRegains) {
    HurtTo(0.0f);
    Seconds(1.0f, QUARTER);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.0f) << "the dead stay dead until they are reborn";
    // Immortality lifts the block at zero, and the next full second adds one step of 5.
    health.SetCharacterImmortal(true);
    Seconds(1.0f, QUARTER);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 5.0f);
}

#if HALVORN_DEV_FEATURES
TEST_F(PlayerHealthScene, WhileTheCheatIsOnThePowerUpCannotTakeImmortalityAway) {
    immortalCheat.SetValue(true);
    ASSERT_TRUE(health.Immortal);
    // The power-up's request to end immortality is overruled while the cheat holds it.
    health.SetCharacterImmortal(false);
    EXPECT_TRUE(health.Immortal);
    // With the cheat off and the power-up last set to false, nothing keeps the player immortal.
    // The lines after this show that the power-up works on its own again.
    immortalCheat.SetValue(false);
    EXPECT_FALSE(health.Immortal);
    health.SetCharacterImmortal(true);
    EXPECT_TRUE(health.Immortal);
}
#endif

TEST_F(PlayerHealthScene, AHitBuzzesThePhone) {
    HurtTo(150.0f);
    // The full list is compared, so a second buzz for the same hit would fail too.
    EXPECT_EQ(haptics.Played, std::vector{HapticTypes::MediumImpact});
}

struct DeathReportCase {
    const char* Where;
    bool InDungeon;
    AnalyticsKind Kind;
    const char* Name;
};

class PlayerDeathReport : public PlayerHealthScene, public ::testing::WithParamInterface<DeathReportCase> {};

TEST_P(PlayerDeathReport, NamesTheFailedLevelOrDungeonWithTheBaseLevel) {
    // Written to the save before the second player is created and enabled.
    world.Save().SetBool(PlayerHealth::IS_PLAYER_IN_DUNGEON, GetParam().InDungeon);
    // Captures the log because this player has neither a health upgrade nor a ragdoll wired.
    LogCapture withoutUpgradeOrRagdoll;
    GameObject& other = Inactive(Make("Reborn"));
    PlayerHealth& fresh = other.AddComponent<PlayerHealth>();
    fresh.CurrentBaseLevel = &baseLevel;
    other.SetActive(true);
    Frames(1);
    // Discards events recorded during setup, so the one event expected below can only come from
    // the death.
    analytics.Events.clear();
    fresh.GiveDamage(1000.0f, {}, {1, 0, 0}, 1.0f, DamageType::None);
    // Has to be an assertion that stops the test, because the lines after it index the first
    // event.
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_EQ(analytics.Events[0].Kind, GetParam().Kind);
    EXPECT_EQ(analytics.Events[0].Name, GetParam().Name);
    EXPECT_EQ(analytics.Events[0].Level, 3);
}

INSTANTIATE_TEST_SUITE_P(Where, PlayerDeathReport,
                         ::testing::Values(DeathReportCase{"Dungeon", true, AnalyticsKind::Custom,
                                                           "DungeonFailed"},
                                           DeathReportCase{"Base", false, AnalyticsKind::LevelFailed, ""}),
                         [](const auto& test) { return std::string(test.param.Where); });

TEST_F(PlayerHealthScene, DeathDropsTheRagdollWithALiftedPushOnItsHead) {
    // The hit points steeply downwards with y = -5, yet the resulting push must go up: the
    // vertical part is replaced by 0.75.
    health.GiveDamage(1000.0f, {}, {1, -5, 0}, 2.0f, DamageType::None);
    EXPECT_TRUE(ragdoll.IsRagdolled);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_FALSE(mainCollider.Enabled());
    // The main body becomes kinematic as the ragdoll's bodies are released, so the two swap roles.
    EXPECT_TRUE(mainBody.IsKinematic());
    EXPECT_FALSE(head.IsKinematic());
    EXPECT_TRUE(head.GetGameObject().GetComponent<BoxCollider>()->Enabled());
    EXPECT_EQ(audio.CountOf(static_cast<int32_t>(SoundId::PlayerDeath)), 1u);
    // direction (1, 0.75, 0) x force 2 x multiplier 3, on a body of 1 kg
    const Vector3 push = head.Velocity();
    // Horizontally 1 x 2 x 3 = 6 and vertically 0.75 x 2 x 3 = 4.5.
    EXPECT_NEAR(push.x, 6.0f, 0.01f);
    EXPECT_NEAR(push.y, 4.5f, 0.01f);
    EXPECT_NEAR(hips.Velocity().Length(), 0.0f, 0.01f) << "only the head is pushed";
}

TEST_F(PlayerHealthScene, ListensToTheSharedAssetsOnlyWhileEnabled) {
    player.SetActive(false);
    EXPECT_EQ(upgrade.OnLevelChanged.SubscriberCount(), 0u);
    EXPECT_EQ(immortalCheat.OnValueChanged.SubscriberCount(), 0u);
    // Raises the level while nobody listens, so the disabled player keeps its old maximum of 180.
    upgrade.Upgrade(world.Save());
    EXPECT_FLOAT_EQ(health.MaxHealth, 180.0f);
    player.SetActive(true);
    EXPECT_EQ(upgrade.OnLevelChanged.SubscriberCount(), 1u) << "enabling again must not listen twice";
    // The second upgrade, and the first one heard: (150 + 2 x 10) x 1.2 = 204, which includes the
    // level bought while disabled.
    upgrade.Upgrade(world.Save());
    EXPECT_FLOAT_EQ(health.MaxHealth, 204.0f);
}

TEST_F(PlayerHealthScene, AReloadedSceneIsNotCalledThroughTheOldPlayer) {
    world.Destroy(player);
    // Lets the destruction complete before the next player subscribes to the same upgrade asset.
    Frames(1);
    LogCapture withoutRagdoll;
    GameObject& next = Inactive(Make("NextScenePlayer"));
    PlayerHealth& reloaded = next.AddComponent<PlayerHealth>();
    reloaded.HealthUpgrade = &upgrade;
    next.SetActive(true);
    Frames(1);
    // A count of 2 would mean that the destroyed player is still subscribed and would be called by
    // the next upgrade.
    EXPECT_EQ(upgrade.OnLevelChanged.SubscriberCount(), 1u);
    upgrade.Upgrade(world.Save());
    EXPECT_FLOAT_EQ(reloaded.MaxHealth, 192.0f);
}

}  // namespace
}  // namespace halvorn
