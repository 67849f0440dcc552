/*
 * Checks how a sound's place relative to the listener becomes a left and a right gain. Distance
 * sets a volume for both ears, the direction in the listener's own frame lowers the ear on the far
 * side, and a source behind is lowered on both. One test runs a table of poses under the default
 * settings, the other uses settings of its own.
 */
#include <gtest/gtest.h>

#include "engine/audio/SpatialMix.h"

namespace halvorn {
namespace {

struct Heard {
    const char* Where;
    AudioListener Listener;
    Vector3 Source;
    float Left;
    float Right;
};

// Default settings: full volume to 25, silent from 70, pan at most 0.75, 0.8 straight behind.
const AudioListener AT_ORIGIN_FACING_Z{};
// A yaw of 90 degrees turns forward from +z to +x, which puts the listener's right hand at -z.
const AudioListener FACING_X{{0, 0, 0}, Quaternion::Euler(0, 90, 0)};
const AudioListener RAISED_LOOKING_DOWN{{0, 18, -10}, Quaternion::Euler(60, 0, 0)};

TEST(SpatialMix, AttenuatesByDistanceAndPansFromTheListenersPose) {
    // Between 25 and 70 the volume is (70 - distance) / 45, so 47.5 gives 0.5. Straight to the
    // right the left ear keeps 1 - 0.75 of that, 0.125.
    const Heard cases[] = {
        {"ahead", AT_ORIGIN_FACING_Z, {0, 0, 10}, 1.0f, 1.0f},
        {"on the listener", AT_ORIGIN_FACING_Z, {0, 0, 0}, 1.0f, 1.0f},
        {"right", AT_ORIGIN_FACING_Z, {10, 0, 0}, 0.25f, 1.0f},
        {"left", AT_ORIGIN_FACING_Z, {-10, 0, 0}, 1.0f, 0.25f},
        {"ahead and right", AT_ORIGIN_FACING_Z, {10, 0, 10}, 1.0f - 0.75f * 0.70710678f, 1.0f},
        {"behind", AT_ORIGIN_FACING_Z, {0, 0, -10}, 0.8f, 0.8f},
        {"half way to silence", AT_ORIGIN_FACING_Z, {0, 0, 47.5f}, 0.5f, 0.5f},
        {"right and far", AT_ORIGIN_FACING_Z, {47.5f, 0, 0}, 0.125f, 0.5f},
        {"at the silent distance", AT_ORIGIN_FACING_Z, {0, 0, 70}, 0.0f, 0.0f},
        {"beyond it", AT_ORIGIN_FACING_Z, {0, 0, -500}, 0.0f, 0.0f},
        {"turned: what was behind is on the right", FACING_X, {0, 0, -10}, 0.25f, 1.0f},
        {"turned: ahead", FACING_X, {10, 0, 0}, 1.0f, 1.0f},
        {"camera above the player", RAISED_LOOKING_DOWN, {0, 0, 0}, 1.0f, 1.0f},
        {"camera above, enemy to the player's left",
         RAISED_LOOKING_DOWN,
         {-8, 0, 0},
         1.0f,
         1.0f - 0.75f * 8.0f / Vector3{-8, -18, 10}.Length()},
    };
    for (const Heard& heard : cases) {
        const StereoGains gains = Spatialise(heard.Listener, heard.Source, SpatialSettings{});
        EXPECT_NEAR(gains.Left, heard.Left, 1e-4f) << heard.Where;
        EXPECT_NEAR(gains.Right, heard.Right, 1e-4f) << heard.Where;
        // Testing one ear is enough: with a pan of at most 0.75 the far ear keeps a quarter, so
        // both reach 0 together.
        EXPECT_EQ(gains.IsSilent(), heard.Left == 0.0f) << heard.Where;
    }
}

TEST(SpatialMix, FollowsItsSettings) {
    const SpatialSettings narrow{
        .FullVolumeDistance = 1.0f, .SilentDistance = 11.0f, .MaxPan = 0.0f, .BehindGain = 0.5f};
    const StereoGains gains = Spatialise(AT_ORIGIN_FACING_Z, {0, 0, -6}, narrow);
    EXPECT_FLOAT_EQ(gains.Left, 0.25f);  // half the volume at half way, half again for being behind
    EXPECT_FLOAT_EQ(gains.Right, 0.25f);
    // Straight to the side is where panning would be strongest.
    const StereoGains side = Spatialise(AT_ORIGIN_FACING_Z, {1, 0, 0}, narrow);
    EXPECT_FLOAT_EQ(side.Left, side.Right);  // no panning at all
}

}  // namespace
}  // namespace halvorn
