/*
 * Runs the charged, continuous, shuriken and melee fire controllers one at a time, each on a rig
 * made of a target selector, an attack and the controller under test. The tests advance the world
 * frame by frame and compare what the controller caused: the frame numbers kept by a counting
 * attack, the list of music calls, or the hit played on the player's animation. Controllers that
 * drive the animation get their animation handle from the test before the first frame runs.
 * Targets are moved, killed or left behind to show when a controller must hold back.
 */
#include <gtest/gtest.h>

#include "game/weapons/ChargedFireController.h"
#include "game/weapons/ContinuousAttack.h"
#include "game/weapons/ContinuousFireController.h"
#include "game/weapons/MeleeFireController.h"
#include "game/weapons/MultipleTargetSelector.h"
#include "game/weapons/ShurikenFireController.h"
#include "tests/game/weapons/WeaponRig.h"

namespace halvorn {
namespace {

using testing::CountingAttack;
using testing::TestHealth;

class FireControllerKinds : public testing::WeaponRig {
protected:
    static constexpr float STEP = 0.0625f;  // exact in binary: eight frames are half a second
    static constexpr int32_t FLAME_MUSIC = static_cast<int32_t>(MusicId::Wpn08FlameThrower);
    // The entry the music list is expected to gain when a loop is stopped, next to the id it gains
    // when one starts.
    static constexpr int32_t STOPPED = -1;
};

TEST_F(FireControllerKinds, ChargedControllerAttacksOnEveryFreeFrameAndWaitsWhileTheAttackCharges) {
    Dummy("Target", {0, 1, 5});
    auto rig = MakeRig<TargetSelectorInSphere, CountingAttack, ChargedFireController>({0, 1, 0});
    Frames(6);
    const size_t free = rig.Act->Frames.size();
    // Six frames ran, so up to two may pass without an attack before the target is picked up. From
    // the first attack on, the recorded frame numbers must rise by exactly one.
    ASSERT_GE(free, 4u);
    for (size_t i = 1; i < free; ++i) EXPECT_EQ(rig.Act->Frames[i], rig.Act->Frames[i - 1] + 1);

    // The test sets the flag by hand, so the pause comes from the flag alone while the target
    // stays in reach.
    rig.Fire->IsCharging = true;
    Frames(20);
    EXPECT_EQ(rig.Act->Frames.size(), free);
    rig.Fire->IsCharging = false;
    Frames(1);
    EXPECT_EQ(rig.Act->Frames.size(), free + 1);
    rig.Fire->SetActive(false);
    Frames(5);
    EXPECT_EQ(rig.Act->Frames.size(), free + 1);
}

TEST_F(FireControllerKinds, ContinuousControllerBurnsAndRoarsOnlyWhileItCanShoot) {
    TestHealth& target = Dummy("Target", {0, 1, 5});
    auto rig = MakeRig<TargetSelectorInSphere, ContinuousAttack, ContinuousFireController>({0, 1, 0});
    // The controller reaches the attack through this handle, which has to be set before the first
    // frame.
    rig.Fire->ContinuousAttack = rig.Act->Handle<ContinuousAttack>();
    Frames(4);
    EXPECT_TRUE(rig.Act->IsAttacking());
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{FLAME_MUSIC}));

    // At 100 units the target is out of the selector's reach. The whole music list is compared, so
    // a loop started again on each firing frame would fail as surely as one that never stopped.
    target.GetTransform().SetPosition({0, 1, 100});
    Frames(10);
    EXPECT_FALSE(rig.Act->IsAttacking());
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{FLAME_MUSIC, STOPPED}));

    target.GetTransform().SetPosition({0, 1, 5});
    Frames(4);
    EXPECT_TRUE(rig.Act->IsAttacking());
    // Here the whole object goes inactive, not just the controller, and the flame and its loop
    // must end all the same.
    rig.Object->SetActive(false);
    Frames(2);
    EXPECT_FALSE(rig.Act->IsAttacking());
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{FLAME_MUSIC, STOPPED, FLAME_MUSIC, STOPPED}));
}

TEST_F(FireControllerKinds, ShurikenControllerThrowsEveryHalfSecondWhateverTheWeaponsRate) {
    // Read as a rate, 600 would give 60 / 600 = 0.1 seconds, under two frames of STEP, far from
    // the eight frames expected below.
    data.FireRate = 600.0f;  // ten a second, if the rate were read
    Dummy("Target", {0, 1, 5});
    auto rig = MakeRig<MultipleTargetSelector, CountingAttack, ShurikenFireController>({0, 1, 0});
    rig.Fire->PlayerAnimationController = animation.Handle<PlayerAnimationController>();
    std::vector<int> throws;
    // Forty frames are 2.5 seconds, room for up to five throws, so asking for three leaves slack
    // for finding the target.
    for (int frame = 0; frame < 40; ++frame)
        if (HitPlayedThisFrame(STEP)) throws.push_back(frame);
    ASSERT_GE(throws.size(), 3u);
    for (size_t i = 1; i < throws.size(); ++i) EXPECT_EQ(throws[i] - throws[i - 1], 8);
    EXPECT_TRUE(rig.Act->Frames.empty()) << "the throw itself comes from the animation's event";
}

TEST_F(FireControllerKinds, AnimatedControllersStopTheHitWhenTheyCannotSwing) {
    // With this weapon number a played hit shows as a held state, so a stop can be seen after the
    // frame that made it.
    weaponSource.Number = PlayerAnimationController::MINIGUN_WEAPON;
    TestHealth& shurikenTarget = Dummy("ShurikenTarget", {0, 1, 5});
    auto shuriken = MakeRig<MultipleTargetSelector, CountingAttack, ShurikenFireController>({0, 1, 0});
    shuriken.Fire->PlayerAnimationController = animation.Handle<PlayerAnimationController>();
    // Twelve frames are 0.75 seconds, past the first half-second beat, so a hit has been played by
    // now.
    Frames(12, STEP);
    ASSERT_TRUE(MinigunHeld());
    // Dead but still listed until the next search: the controller itself must look at the health.
    shurikenTarget.SetHealth(0.0f);
    Frames(1, STEP);
    EXPECT_FALSE(MinigunHeld());
    // Twenty more frames are 1.25 seconds. Two more beats pass in that time, and neither may start
    // a hit at the dead target.
    Frames(20, STEP);
    EXPECT_FALSE(MinigunHeld());

    // Each controller stops the hit on every frame it cannot swing, so only one is kept at a time.
    shuriken.Object->SetActive(false);
    // A hundred units away, so the katana's selector cannot find the shuriken's target.
    Dummy("KatanaTarget", {100, 1, 5});
    auto katana = MakeRig<TargetSelectorInSphere, CountingAttack, MeleeFireController>({100, 1, 0});
    katana.Fire->PlayerAnimationController = animation.Handle<PlayerAnimationController>();
    // Melee has no beat to wait for, so three frames are enough for the hit to be held.
    Frames(3, STEP);
    ASSERT_TRUE(MinigunHeld());
    katana.Fire->SetActive(false);
    Frames(1, STEP);
    EXPECT_FALSE(MinigunHeld());
}

TEST_F(FireControllerKinds, MeleeControllerPlaysTheHitOnEveryFrameItHasATarget) {
    Dummy("Target", {0, 1, 5});
    auto rig = MakeRig<TargetSelectorInSphere, CountingAttack, MeleeFireController>({0, 1, 0});
    rig.Fire->PlayerAnimationController = animation.Handle<PlayerAnimationController>();
    // Gives the selector time to find the target, so that the five frames checked next all have
    // one.
    Frames(2);
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(HitPlayedThisFrame(STEP));
    rig.Fire->SetActive(false);
    EXPECT_FALSE(HitPlayedThisFrame(STEP));
}

}  // namespace
}  // namespace halvorn
