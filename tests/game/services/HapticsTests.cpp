/*
 * Checks when a haptic request reaches the device. The fixture puts a recording device in place of
 * the HapticDevice service, so a test triggers effects through the world's Haptics and compares
 * the device's Played list. Two gates stand between them: the switch held by Haptics and the
 * remote key IS_HAPTICS_ACTIVE, which a RemoteManager reads at its creation. ReadRemote therefore
 * has to come before the first Trigger.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigOverride.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class HapticsSwitch : public testing::WorldTest {
protected:
    RecordingHapticDevice device;
    ScopedService<HapticDevice> useDevice{device};

    // The remote tuning as the game reads it, by the manager created with the first scene.
    void ReadRemote(bool hapticsActive) {
        RemoteConfigOverride remote(RemoteValueTable{{"IS_HAPTICS_ACTIVE", hapticsActive}});
        // A manager without a DamageMultiplyCheat logs a line, which this capture takes. The
        // override may end with the method, since the values are read during AddComponent.
        LogCapture withoutCheat;
        Make("Remote").AddComponent<RemoteManager>();
    }
};

struct GateCase {
    bool SwitchOn;
    bool RemoteActive;
    bool Plays;
};

class HapticsGate : public HapticsSwitch, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HapticsGate, PlaysOnlyWhileTheSwitchAndTheRemoteKeyAreBothOn) {
    ReadRemote(GetParam().RemoteActive);
    Haptics& haptics = Haptics::Of(world);
    haptics.SetEnabled(GetParam().SwitchOn);
    haptics.Trigger(HapticTypes::Success);
    haptics.Trigger(HapticTypes::HeavyImpact);
    const std::vector<HapticTypes> expected =
        GetParam().Plays ? std::vector{HapticTypes::Success, HapticTypes::HeavyImpact}
                         : std::vector<HapticTypes>{};
    EXPECT_EQ(device.Played, expected);
}

INSTANTIATE_TEST_SUITE_P(SwitchAndRemote, HapticsGate,
                         ::testing::Values(GateCase{true, true, true}, GateCase{false, true, false},
                                           GateCase{true, false, false}, GateCase{false, false, false}),
                         [](const auto& test) {
                             return CaseName("Switch", test.param.SwitchOn, "Remote",
                                             test.param.RemoteActive);
                         });

TEST_F(HapticsSwitch, ToggleFlipsTheSwitchAndEveryWorldStartsWithItOn) {
    Haptics& haptics = Haptics::Of(world);
    EXPECT_TRUE(haptics.IsEnabled());
    haptics.ToggleHaptics();
    EXPECT_FALSE(haptics.IsEnabled());
    haptics.Trigger(HapticTypes::MediumImpact);
    haptics.ToggleHaptics();
    EXPECT_TRUE(haptics.IsEnabled());
    haptics.Trigger(HapticTypes::LightImpact);
    // The MediumImpact triggered while the switch was off is dropped, not kept for later, so only
    // LightImpact arrives.
    EXPECT_EQ(device.Played, std::vector{HapticTypes::LightImpact});

    haptics.ToggleHaptics();
    // The first world's switch is off at this moment, so a switch shared between worlds would show
    // up as off here.
    World next;
    EXPECT_TRUE(Haptics::Of(next).IsEnabled());
    EXPECT_FALSE(haptics.IsEnabled());
}

}  // namespace
}  // namespace halvorn
