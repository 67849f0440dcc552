/*
 * Checks the scale animations: one grows an object from zero to its own size when it is enabled
 * and can shrink it away again, the other makes the scale swing around its starting value. Objects
 * are switched off before the component is added, so that its settings are in place by the first
 * enable. The tests then step frames and compare the local scale with bounds worked out from those
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/presentation/effects/ScaleFromZero.h"
#include "game/presentation/effects/SineWaveScale.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class ScaleEffectsTest : public testing::WorldTest {
protected:
    // An object that starts switched off, as what an area opens does.
    GameObject& Unlockable(Vector3 scale) {
        GameObject& object = Make("Turret");
        object.GetTransform().SetLocalScale(scale);
        object.SetActive(false);
        return object;
    }
};

TEST_F(ScaleEffectsTest, WhatAnAreaOpensPopsInFromNothingPastItsSizeAndSettlesOnIt) {
    GameObject& turret = Unlockable({2, 2, 2});
    auto& pop = turret.AddComponent<ScaleFromZero>();
    pop.DurationInSec = 0.5f;
    int grown = 0;
    pop.OnGrowComplete.Add(turret.GetHandleId(), [&grown] { ++grown; });
    turret.SetActive(true);
    // No frame has run yet: the zero scale must be set during the enable itself, or the object
    // would show at full size first.
    EXPECT_EQ(turret.GetTransform().LocalScale(), Vector3::Zero());
    float largest = 0.0f;
    // The thirty frames have to cover the whole 0.5 second growth, as the final size is checked
    // right after them.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        largest = std::max(largest, turret.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 2.05f) << "the overshooting ease passes the size";
    EXPECT_EQ(turret.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(grown, 1);

    turret.SetActive(false);
    // Disabling resets the scale at once, and the size to grow to must survive that reset.
    EXPECT_EQ(turret.GetTransform().LocalScale(), Vector3::Zero());
    turret.SetActive(true);
    Seconds(0.6f);
    EXPECT_EQ(turret.GetTransform().LocalScale(), (Vector3{2, 2, 2})) << "each enable pops it in again";

    // Shrinking ends by switching the object off, so no SetActive(false) is needed here.
    pop.ShrinkAnimation();
    Seconds(0.6f);
    EXPECT_FALSE(turret.ActiveSelf());
    EXPECT_EQ(turret.GetTransform().LocalScale(), Vector3::Zero());
}

TEST_F(ScaleEffectsTest, OnlyTheChosenAxesStartAtZeroAndWithoutAnimateOnAwakeItNeverGrows) {
    GameObject& wall = Unlockable({1, 3, 1});
    auto& rise = wall.AddComponent<ScaleFromZero>();
    // X and Z keep their scale of 1 throughout; Y alone starts from zero.
    rise.X = false;
    rise.Z = false;
    rise.Delay = 0.2f;
    wall.SetActive(true);
    EXPECT_EQ(wall.GetTransform().LocalScale(), (Vector3{1, 0, 1}));
    Seconds(0.15f);
    EXPECT_EQ(wall.GetTransform().LocalScale(), (Vector3{1, 0, 1})) << "still waiting out its delay";
    // 0.55 seconds after the enable, less the 0.2 delay, leaves 0.35 for the growth, so the
    // default duration must fit in that.
    Seconds(0.4f);
    EXPECT_EQ(wall.GetTransform().LocalScale(), (Vector3{1, 3, 1}));

    GameObject& sign = Unlockable({1, 1, 1});
    auto& still = sign.AddComponent<ScaleFromZero>();
    still.AnimateOnAwake = false;
    sign.SetActive(true);
    sign.SetActive(false);
    sign.SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(sign.GetTransform().LocalScale(), Vector3::Zero())
        << "the first enable never passes, so it stays at the scale its disable left";
}

TEST_F(ScaleEffectsTest, ABreathingScaleSwingsBothWaysWithinItsDepthAndStopsWhenOff) {
    GameObject& coin = Make("Coin");
    coin.SetActive(false);
    coin.GetTransform().SetLocalScale(Vector3::Zero());  // a zero scale breathes around 1
    auto& wave = coin.AddComponent<SineWaveScale>();
    // Depth lies between 0.1 - 0.05 = 0.05 and 0.1 + 0.05 = 0.15, so the peaks fall within 0.85 to
    // 0.95 and 1.05 to 1.15. One swing lasts 0.3 seconds give or take a fifth, 0.24 to 0.36. The
    // checks below use these limits.
    wave.ScaleTime = 0.3f;
    wave.ScaleFactor = 0.1f;
    wave.RandomScaleFactor = 0.05f;
    wave.RandomSpeedFactor = 0.2f;
    coin.SetActive(true);
    EXPECT_EQ(wave.InitialScale(), Vector3::One());
    // 0.4 seconds outlasts the longest possible swing, 0.36, so the samples below miss the climb
    // from zero.
    Seconds(0.4f);  // the first swing starts from the zero it was made with
    float smallest = 10.0f;
    float largest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        const float x = coin.GetTransform().LocalScale().x;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
    }
    EXPECT_LT(smallest, 0.95f);
    EXPECT_GE(smallest, 0.85f - 1e-4f);
    EXPECT_GT(largest, 1.05f);
    EXPECT_LE(largest, 1.15f + 1e-4f);
    EXPECT_GE(wave.SwingDuration(), 0.3f * 0.8f - 1e-4f);
    EXPECT_LE(wave.SwingDuration(), 0.3f * 1.2f + 1e-4f);

    coin.SetActive(false);
    const Vector3 stopped = coin.GetTransform().LocalScale();
    Seconds(0.5f);
    EXPECT_EQ(coin.GetTransform().LocalScale(), stopped);
}

}  // namespace
}  // namespace halvorn
