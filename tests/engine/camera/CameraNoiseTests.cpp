/*
 * Checks the gradient noise function and the camera shake that goes with it. CameraNoise adds a
 * shift and a turn, bounded by the amplitudes of a NoiseProfile, to the State of the VirtualCamera
 * on its object, while the object's transform stays still. The fixture's tests run frames and then
 * measure how far the state is from the transform.
 */
#include "engine/camera/CameraNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/camera/GradientNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

TEST(GradientNoiseTest, IsSmoothBoundedAndZeroOnTheLattice) {
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        // Steps from -50 to about 224, so negative points and many places between the whole
        // numbers are covered.
        const double x = i * 0.0137 - 50.0;
        const float value = GradientNoise(3, x);
        ASSERT_GE(value, -1.0f) << x;
        ASSERT_LE(value, 1.0f) << x;
        // A change of 0.0001 in x may move the value by less than 0.001, which would show a jump
        // at the border between two cells.
        ASSERT_LT(std::fabs(GradientNoise(3, x + 1e-4) - value), 1e-3f) << "a step at " << x;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Without these two checks a flat curve would pass as smooth and bounded.
    EXPECT_LT(lowest, -0.5f);
    EXPECT_GT(highest, 0.5f);
    for (int x = -5; x <= 5; ++x) EXPECT_EQ(GradientNoise(3, x), 0.0f) << x;
}

TEST(GradientNoiseTest, ASeedAlwaysGivesItsOwnCurve) {
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = i * 0.31 + 0.5;
        EXPECT_EQ(GradientNoise(9, x), GradientNoise(9, x));
        differing += GradientNoise(9, x) != GradientNoise(10, x) ? 1 : 0;
    }
    // Two seeds may agree at single points: at i = 50, x is 16 to within rounding, where both
    // curves are zero.
    EXPECT_GT(differing, 90);
}

TEST(GradientNoiseTest, FarOffOrNonFinitePointsStayInRange) {
    // 4e18 still fits a signed 64-bit integer, 1e300 does not, and converting an out-of-range or
    // NaN double to an integer is undefined in C++.
    for (double x : {1e300, -1e300, 4e18, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        const float value = GradientNoise(1, x);
        EXPECT_TRUE(std::isfinite(value)) << x;
        EXPECT_LE(std::fabs(value), 1.0f) << x;
    }
}

class CameraNoiseTest : public testing::WorldTest {
protected:
    // These three must stay in this order: members are initialised as declared, the rig needs the
    // profile, and the noise is looked up on the rig.
    NoiseProfile& profile = MakeProfile();
    VirtualCamera& rig = MakeShakyCamera(world, profile, 7);
    CameraNoise& noise = *rig.GetComponent<CameraNoise>();

    NoiseProfile& MakeProfile() {
        NoiseProfile& made = *world.Assets().Create<NoiseProfile>("camera/Shake");
        // Each pair is an amplitude and a frequency, for x, y and z in turn. The zero amplitude on
        // z lets a test check that an axis can stay still.
        made.Position = {{{0.5f, 3.0f}, {0.25f, 2.0f}, {0.0f, 1.0f}}};
        made.Rotation = {{{2.0f, 1.5f}, {1.0f, 2.5f}, {4.0f, 1.0f}}};
        return made;
    }

    // Static and given its world, so that the replay test can build the same rig in a second one.
    // The noise keeps a pointer to the profile, which must therefore outlive its use there.
    static VirtualCamera& MakeShakyCamera(World& into, const NoiseProfile& shake, uint32_t seed) {
        GameObject& object = into.CreateObject("Rig");
        object.GetTransform().SetPositionAndRotation({1, 5, -3}, Quaternion::Euler(30, 10, 0));
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        CameraNoise& added = object.AddComponent<CameraNoise>();
        added.Profile = &shake;
        added.Seed = seed;
        return camera;
    }

    // In world axes; the limits of the profile apply to the rig's own axes, so a check per axis
    // must turn this back first.
    Vector3 Shift() const { return rig.State().Position - rig.GetTransform().Position(); }
    float Turn() const { return Quaternion::Angle(rig.State().Rotation, rig.GetTransform().Rotation()); }
};

TEST_F(CameraNoiseTest, ShakesTheViewWithinTheProfileAndNeverTheNode) {
    float largestShift = 0.0f;
    float largestTurn = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        // Undoes the rig's rotation, since the 30 and 10 degree tilt would spread each axis's
        // shift over the others.
        const Vector3 local = Quaternion::Inverse(rig.GetTransform().Rotation()) * Shift();
        ASSERT_LE(std::fabs(local.x), 0.5f + 1e-5f);
        ASSERT_LE(std::fabs(local.y), 0.25f + 1e-5f);
        ASSERT_NEAR(local.z, 0.0f, 1e-5f) << "that axis has no amplitude";
        largestShift = std::max(largestShift, Shift().Length());
        // No turn can exceed the three amplitudes (2, 1 and 4 degrees) added up.
        ASSERT_LE(Turn(), 7.0f + 1e-3f);
        largestTurn = std::max(largestTurn, Turn());
        ASSERT_EQ(rig.GetTransform().Position(), (Vector3{1, 5, -3}));
        ASSERT_EQ(Quaternion::Angle(rig.GetTransform().Rotation(), Quaternion::Euler(30, 10, 0)), 0.0f);
    }
    EXPECT_GT(largestShift, 0.1f);
    EXPECT_GT(largestTurn, 1.0f);
}

TEST_F(CameraNoiseTest, ZeroGainOrNoProfileLeavesTheViewExactlyOnTheRig) {
    Frames(3);
    // Shows that the shake was running, so that the stillness checked below comes from the gain.
    ASSERT_GT(Shift().Length(), 0.0f);
    noise.AmplitudeGain = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Compared exactly: zero gain must add nothing at all, not merely very little.
        EXPECT_EQ(rig.State().Position, rig.GetTransform().Position());
        EXPECT_EQ(Turn(), 0.0f);
    }
    noise.AmplitudeGain = 1.0f;
    noise.Profile = nullptr;
    Frames(1);
    EXPECT_EQ(rig.State().Position, rig.GetTransform().Position());
    // The profile is put back so that the disabled component is the only reason left for a still
    // view.
    noise.Profile = &profile;
    noise.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(rig.State().Position, rig.GetTransform().Position());
}

TEST_F(CameraNoiseTest, TheSameSeedReplaysTheSameShake) {
    auto record = [this](uint32_t seed) {
        // A fresh world for each recording starts the noise from the same moment, leaving the seed
        // as the only difference.
        World other;
        VirtualCamera& camera = MakeShakyCamera(other, profile, seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            other.Tick(FRAME);
            values.push_back(camera.State().Position.x);
            values.push_back(camera.State().Rotation.y);
        }
        return values;
    };
    EXPECT_EQ(record(7), record(7));
    EXPECT_NE(record(7), record(8));
}

TEST_F(CameraNoiseTest, FrequencyGainSetsThePaceWithoutAJump) {
    Frames(10);
    noise.FrequencyGain = 0.0f;
    // One frame at zero pace, so that the shift read next belongs to the frozen state.
    Frames(1);
    const Vector3 frozen = Shift();
    Frames(10);
    EXPECT_EQ(Shift(), frozen) << "no time passes for the noise";

    EXPECT_GT(frozen.Length(), 0.0f);
    noise.FrequencyGain = 1.0f;
    Frames(1);
    // The gain has to scale the time added per frame. If it scaled the whole time elapsed, the
    // noise would leap when the gain changed.
    EXPECT_LT((Shift() - frozen).Length(), 0.1f) << "the shake goes on from where it stood";
    EXPECT_NE(Shift(), frozen);
}

TEST_F(CameraNoiseTest, AShakeTweenedToZeroEndsExactlyOnTheRig) {
    noise.AmplitudeGain = 0.0f;
    noise.FrequencyGain = 0.0f;
    Frames(1);
    // How a shake is played: set the gains, then ease them back to nothing.
    noise.AmplitudeGain = 3.0f;
    noise.FrequencyGain = 2.0f;
    // The tweens belong to the world, so they hold a handle and test it on each call instead of
    // keeping a reference to the component.
    Ref<CameraNoise> handle = noise.Handle<CameraNoise>();
    // Taking a pointer to the member lets one lambda ease either gain.
    auto tweenToZero = [&](float CameraNoise::*gain) {
        world.Tweens()
            .To([handle, gain] { return handle ? (*handle).*gain : 0.0f; },
                [handle, gain](float value) {
                    if (handle) (*handle).*gain = value;
                },
                0.0f, 1.0f)
            .SetEase(Ease::OutQuad);
    };
    tweenToZero(&CameraNoise::AmplitudeGain);
    tweenToZero(&CameraNoise::FrequencyGain);
    Frames(5);
    EXPECT_GT(Shift().Length(), 0.0f);
    // Outlasts the one-second tweens, so both gains have arrived and the view must match the rig
    // exactly.
    Seconds(1.1f);
    EXPECT_EQ(noise.AmplitudeGain, 0.0f);
    EXPECT_EQ(rig.State().Position, rig.GetTransform().Position());
    EXPECT_EQ(Turn(), 0.0f);
}

TEST_F(CameraNoiseTest, NonFiniteGainsCountAsNoShake) {
    noise.AmplitudeGain = std::numeric_limits<float>::quiet_NaN();
    Frames(2);
    EXPECT_EQ(rig.State().Position, rig.GetTransform().Position());
    noise.AmplitudeGain = 1.0f;
    noise.FrequencyGain = std::numeric_limits<float>::infinity();
    Frames(2);
    // The infinite pace is only required to leave the position finite; unlike the NaN amplitude
    // above, it is not checked for stillness.
    EXPECT_TRUE(std::isfinite(rig.State().Position.x));
}

}  // namespace
}  // namespace halvorn
