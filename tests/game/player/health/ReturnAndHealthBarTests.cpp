/*
 * Tests two companions of the player's health: the return to the base after death and the health
 * bar. The return fixture adds its component to the already active player and moves the player
 * away from the base, so arriving there is visible. The bar fixture wires a progress bar and a
 * label to the player through a shared transform reference, then runs a frame before tests begin.
 * Expected values are read from the player's position, the bar's fraction and text, and whether
 * the bar object is active.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/framework/TransformRef.h"
#include "game/player/HealthBarController.h"
#include "game/player/ReturnToBaseOnDeath.h"
#include "game/presentation/ProgressBar.h"
#include "tests/game/player/health/PlayerHealthScene.h"

namespace halvorn {
namespace {

class PlayerReturn : public testing::PlayerHealthScene {
protected:
    GameObject& base = Make("Base");
    TransformRef& baseRef = *assets.Create<TransformRef>("base/ReturnPoint");
    ReturnToBaseOnDeath& back = player.AddComponent<ReturnToBaseOnDeath>();
    int returns = 0;

    PlayerReturn() {
        // The base point lies at height 2, so a player ending at y = 0 proves that only its x and
        // z are taken over.
        base.GetTransform().SetPosition({4, 2, -6});
        baseRef.SetValue(&base.GetTransform());
        back.Base = &baseRef;
        back.Ragdoll = ragdoll.Handle<RagdollController>();
        back.OnReturn.Add({}, [this] { ++returns; });
        player.GetTransform().SetPosition({20, 0, 20});
    }
};

TEST_F(PlayerReturn, StandsAtTheBaseOnTheGroundAfterTheDelayInRealTime) {
    health.GiveDamage(1000.0f, {}, {1, 0, 0}, 1.0f, DamageType::None);
    back.ReturnToBase();
    // Game time stands still from here, so the return can come about only through unscaled time.
    world.GetTime().SetTimeScale(0.0f);
    // Eleven frames of 0.25 s, one short of the three-second delay; the next one completes it.
    Seconds(2.75f, QUARTER);
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(ragdoll.IsRagdolled);
    Seconds(0.25f, QUARTER);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(ragdoll.IsRagdolled);
    const Vector3 at = player.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, -6.0f);
}

TEST_F(PlayerReturn, APlayerGoneBeforeTheDelayIsLeftAlone) {
    back.ReturnToBase();
    world.Destroy(player);
    // Waits a second beyond the delay. The counter belongs to the fixture, so it can still be read
    // after the player is gone.
    Seconds(4.0f, QUARTER);
    EXPECT_EQ(returns, 0);
}

class PlayerHealthBar : public testing::PlayerHealthScene {
protected:
    TransformRef& playerRef = *assets.Create<TransformRef>("player/Body");
    GameObject& barObject = Inactive(Make("HealthBar"));
    ProgressBar& bar = barObject.AddComponent<ProgressBar>();
    RichTextLabel& text = barObject.AddComponent<RichTextLabel>();
    HealthBarController& controller = barObject.AddComponent<HealthBarController>();

    PlayerHealthBar() {
        playerRef.SetValue(&player.GetTransform());
        controller.HealthBar = bar.Handle<ProgressBar>();
        controller.HealthText = text.Handle<RichTextLabel>();
        controller.Player = &playerRef;
        barObject.SetActive(true);
        Frames(1);
    }
};

// One row of the bar table: the upgrade's base value, the health to reach, and the fraction and
// text expected for them.
struct BarCase {
    const char* Name;
    double UpgradeValue;
    float Health;
    float Progress;
    const char* Text;
};

class PlayerHealthBarShows : public PlayerHealthBar, public ::testing::WithParamInterface<BarCase> {};

TEST_P(PlayerHealthBarShows, TheHealthAsAFractionAndAPlainNumber) {
    // A multiplier of 1 makes the maximum equal to the upgrade value in the table.
    RemoteManager::Of(world).PlayerHealthMultiplier = 1.0f;
    upgrade.ValueDetails.BaseValueLinear = GetParam().UpgradeValue;
    // Setting the level to its present value makes the player take up the changed base value and
    // multiplier without gaining a level.
    upgrade.SetLevel(upgrade.Level());
    // Full and NoMaximum need no hit, since their health already equals the wanted value.
    if (GetParam().Health < health.CurrentHealth()) HurtTo(GetParam().Health);
    Frames(1);
    EXPECT_FLOAT_EQ(bar.Progress(), GetParam().Progress);
    EXPECT_EQ(text.Text(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Health, PlayerHealthBarShows,
                         ::testing::Values(BarCase{"Hurt", 100.0, 87.5f, 0.875f, "87.5"},
                                           BarCase{"Full", 100.0, 100.0f, 1.0f, "100"},
                                           BarCase{"NoMaximum", 0.0, 0.0f, 0.0f, "0"}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PlayerHealthBar, EnteringTheBaseHidesTheBarOnlyWhenTheHealthIsExactlyFull) {
    // Half a point below 180, so a comparison with rounding or a tolerance that wide would wrongly
    // hide the bar.
    HurtTo(179.5f);
    controller.CloseHealthBarOnEntryIfFull();
    EXPECT_TRUE(barObject.ActiveSelf());
    // The bought level refills the health to its new maximum of 192, which makes it exactly full.
    upgrade.Upgrade(world.Save());
    controller.CloseHealthBarOnEntryIfFull();
    EXPECT_FALSE(barObject.ActiveSelf());
}

}  // namespace
}  // namespace halvorn
