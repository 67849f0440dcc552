#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/GamepadHapticDevice.h"
#include "engine/services/SdlGamepadRumble.h"

namespace halvorn {
namespace {

using namespace std::chrono_literals;

class FakeGamepad : public GamepadRumble {
public:
    std::vector<RumbleEffect> Effects;
    void Rumble(const RumbleEffect& effect) override { Effects.push_back(effect); }
};

constexpr HapticTypes ALL_KINDS[] = {
    HapticTypes::Selection,   HapticTypes::Success,      HapticTypes::Warning,    HapticTypes::Failure,
    HapticTypes::LightImpact, HapticTypes::MediumImpact, HapticTypes::HeavyImpact};

RumbleEffect Effect(HapticTypes kind) {
    const std::optional<RumbleEffect> effect = GamepadHapticDevice::EffectOf(kind);
    EXPECT_TRUE(effect.has_value()) << static_cast<int>(kind);
    return effect.value_or(RumbleEffect{});
}

TEST(GamepadHaptics, EachKindRumblesThePadWithItsOwnEffect) {
    FakeGamepad pad;
    GamepadHapticDevice device(pad);
    std::vector<RumbleEffect> expected;
    for (HapticTypes kind : ALL_KINDS) {
        device.Play(kind);
        expected.push_back(Effect(kind));
    }
    EXPECT_EQ(pad.Effects, expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t j = i + 1; j < expected.size(); ++j)
            EXPECT_NE(expected[i], expected[j]) << "kinds " << i << " and " << j << " feel the same";
    }
}

TEST(GamepadHaptics, EveryEffectIsFeltAndOverBeforeTheNextTap) {
    for (HapticTypes kind : ALL_KINDS) {
        SCOPED_TRACE(static_cast<int>(kind));
        const RumbleEffect effect = Effect(kind);
        EXPECT_GT(effect.Strength, 0.0f);
        EXPECT_LE(effect.Strength, 1.0f);
        EXPECT_GE(effect.Duration, 20ms);
        EXPECT_LE(effect.Duration, 250ms);
    }
}

TEST(GamepadHaptics, HeavierKindsRumbleHarder) {
    const std::vector<std::vector<HapticTypes>> lightestFirst = {
        {HapticTypes::Selection, HapticTypes::LightImpact, HapticTypes::MediumImpact,
         HapticTypes::HeavyImpact},
        {HapticTypes::Success, HapticTypes::Warning, HapticTypes::Failure},
    };
    for (const std::vector<HapticTypes>& row : lightestFirst) {
        for (size_t i = 1; i < row.size(); ++i) {
            SCOPED_TRACE(static_cast<int>(row[i]));
            EXPECT_LT(Effect(row[i - 1]).Strength, Effect(row[i]).Strength);
            EXPECT_LE(Effect(row[i - 1]).Duration, Effect(row[i]).Duration);
        }
    }
}

TEST(GamepadHaptics, ANumberThatIsNoKindPlaysNothingAndIsLogged) {
    FakeGamepad pad;
    GamepadHapticDevice device(pad);
    LogCapture log;
    device.Play(static_cast<HapticTypes>(7));
    device.Play(static_cast<HapticTypes>(-1));
    EXPECT_TRUE(pad.Effects.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("7"));
}

// CI has no gamepad: this is the desktop without one, which must stay silent.
TEST(SdlGamepads, WithoutAPadRumblingDoesNothingAndLogsNothing) {
    LogCapture log;
    {
        SdlGamepadRumble pads;
        EXPECT_TRUE(pads.IsStarted());
        GamepadHapticDevice device(pads);
        for (HapticTypes kind : ALL_KINDS) device.Play(kind);
        pads.Update();
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;
}

}  // namespace
}  // namespace halvorn
