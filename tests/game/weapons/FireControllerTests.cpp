/*
 * Checks the plain fire controller's timing by reading the frame numbers a counting attack
 * records. Guns with different rates run side by side in one world, spaced apart along X, and the
 * gaps between their shots are compared with sixty seconds divided by the rate. A last test holds
 * a gun in three ways and shows that time already counted towards the next shot is kept. Guns must
 * be built before the frames run, because the returned shot lists fill up as the world ticks.
 */
#include <gtest/gtest.h>

#include "game/framework/BoolRef.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::CountingAttack;

class FireController : public testing::WeaponScene {
protected:
    // Exact in binary, so that eight frames make exactly half a second.
    static constexpr float STEP = 0.0625f;

    // Each gun with its own weapon and dummy, far enough from the others to see only its own.
    const std::vector<uint64_t>& ShotsOfANewGun(float fireRate) {
        // The counter goes up here, so the first gun stands at x = 0 with a weapon named Rate1,
        // the second at x = 100 with Rate2.
        const float x = 100.0f * static_cast<float>(_guns++);
        WeaponSo& weapon = OtherWeapon("Rate" + std::to_string(_guns));
        weapon.FireRate = fireRate;
        Dummy("Target", {x, 1, 5});
        // The reference points into the attack component itself, so a caller may take it while it
        // is empty and read it after the frames have run.
        return MakeGun<CountingAttack>({x, 1, 0}, &weapon).Object->GetComponent<CountingAttack>()->Frames;
    }

private:
    int _guns = 0;
};

TEST_F(FireController, ShotsComeOncePerSixtyOverFireRateSecondsAndTheOvershootIsDropped) {
    struct Case {
        float FireRate;
        uint64_t FramesBetweenShots;
    };
    // Worked in frames of 0.0625 seconds: 60 / 120 is 0.5 seconds or 8 frames, 60 / 240 gives 4,
    // 60 / 60 gives 16 and 60 / 96 is 0.625 seconds or 10.
    const std::vector<Case> cases = {{120, 8}, {240, 4}, {60, 16}, {96, 10}};
    std::vector<const std::vector<uint64_t>*> shots;
    for (const Case& c : cases) shots.push_back(&ShotsOfANewGun(c.FireRate));
    // Sixty-four frames are four seconds, enough for the slowest gun, at one shot in 16 frames, to
    // reach the three shots asked for.
    Frames(64, STEP);
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].FireRate);
        const std::vector<uint64_t>& frames = *shots[k];
        ASSERT_GE(frames.size(), 3u);
        for (size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ(frames[i] - frames[i - 1], cases[k].FramesBetweenShots);
    }
}

TEST_F(FireController, ARateOfZeroOrLessNeverFires) {
    const auto& zero = ShotsOfANewGun(0.0f);
    const auto& negative = ShotsOfANewGun(-30.0f);
    // A gun with an ordinary rate in the same scene, so the two empty lists cannot come from a
    // setup in which nothing fires.
    const auto& control = ShotsOfANewGun(120.0f);
    Frames(100, STEP);
    EXPECT_TRUE(zero.empty());
    EXPECT_TRUE(negative.empty());
    EXPECT_FALSE(control.empty());
}

TEST_F(FireController, HoldsFireWhileSwitchedOffInsideTheBaseOrDeadAndKeepsThePartialInterval) {
    BoolRef& outside = *world.Assets().Create<BoolRef>("flags/Outside");
    BoolRef& alive = *world.Assets().Create<BoolRef>("flags/Alive");
    outside.SetValue(true);
    alive.SetValue(true);
    Dummy("Target", {0, 1, 5});
    Gun gun = MakeGun<CountingAttack>({0, 1, 0});
    gun.Fire->IsPlayerOutsideTheBase = &outside;
    gun.Fire->IsPlayerAlive = &alive;
    auto& shots = gun.Object->GetComponent<CountingAttack>()->Frames;

    // Stops right after the first shot, so the frames counted from here belong to a fresh
    // interval.
    for (int frame = 0; frame < 20 && shots.empty(); ++frame) Frames(1, STEP);
    ASSERT_EQ(shots.size(), 1u);
    Frames(4, STEP);
    const std::function<void(bool)> holds[] = {[&](bool on) { gun.Fire->SetActive(on); },
                                               [&](bool on) { outside.SetValue(on); },
                                               [&](bool on) { alive.SetValue(on); }};
    for (const auto& hold : holds) {
        hold(false);
        // Forty frames are five whole intervals, so a hold that let even part of them count would
        // bring a shot too early.
        Frames(40, STEP);
        EXPECT_EQ(shots.size(), 1u);
        hold(true);
    }
    // Four of the eight frames of the interval were used before the pauses.
    Frames(3, STEP);
    // Four frames before the holds and three after make seven of eight, so the shot is still one
    // frame away.
    EXPECT_EQ(shots.size(), 1u);
    Frames(1, STEP);
    EXPECT_EQ(shots.size(), 2u);
}

}  // namespace
}  // namespace halvorn
