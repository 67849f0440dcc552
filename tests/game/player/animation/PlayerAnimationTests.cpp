#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "game/framework/BoolRef.h"
#include "game/player/IPlayerWeaponSource.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerAnimatorCurrentWeaponSetter.h"
#include "tests/game/player/PlayerScene.h"

namespace halvorn {
namespace {

// Stands in for the weapon selector: the active weapon's number, its pose set and its target.
class FakeWeapons : public Component, public IPlayerWeaponSource {
public:
    int32_t Number = NO_WEAPON;
    AnimatorController* Animation = nullptr;
    Ref<GameObject> Target;

    int32_t ActiveWeaponNumber() const override { return Number; }
    AnimatorController* ActiveWeaponAnimation() const override { return Animation; }
    const Transform* CurrentTarget() const override {
        const GameObject* target = Target.Get();
        return target != nullptr ? &target->GetTransform() : nullptr;
    }
};

// The player of the movement scene, animated by the game's own player controller asset.
class PlayerAnimation : public testing::PlayerScene {
protected:
    TypeRegistry registry;
    // The comma expression runs the registration as a member initialiser, after registry exists
    // and before LoadPlayerSet needs the types. Declared below playerSet, it would leave the
    // loader with an empty registry.
    bool typesRegistered = (RegisterGameTypes(registry), true);
    AnimatorController& playerSet = LoadPlayerSet();
    AnimatorController& weaponSet = *assets.Create<AnimatorController>("anim/SomeWeapon");
    BoolRef& leaveWithoutWeapon = *assets.Create<BoolRef>("player/LeaveWithoutWeapon", true);
    FakeWeapons& weapons = player.AddComponent<FakeWeapons>();
    Animator& animator = AddAnimator();
    PlayerAnimatorCurrentWeaponSetter& setter = AddSetter();
    PlayerAnimationController& animation = AddController();
    std::vector<std::string> heard;

    // The rotation controller gets the same source as the animation, so the body turns towards the
    // very target the blend is worked out against. The weapon set copies the player set's
    // parameters, so the names the tests read exist after a swap too.
    PlayerAnimation() {
        rotation.WeaponSelectorController = weapons.Handle<IPlayerTargetSource>();
        weaponSet.Parameters = playerSet.Parameters;
        weaponSet.States = {{"WeaponIdle", 1.0f, true}};
    }

    float X() const { return animator.GetFloat("VectorX"); }
    float Z() const { return animator.GetFloat("VectorZ"); }

private:
    // The library entry's path gives the asset its name: data/anim/Player.json is found as
    // anim/Player. A load problem shows up in the report, which must be empty.
    AnimatorController& LoadPlayerSet() {
        std::ifstream file(std::string(HALVORN_SOURCE_DIR) + "/assets/data/anim/Player.json");
        std::stringstream text;
        text << file.rdbuf();
        ContentReport report;
        ContentLoader(world, registry).LoadLibrary({{"data/anim/Player.json", text.str()}}, report);
        EXPECT_TRUE(report.Empty());
        AnimatorController* loaded = assets.Find<AnimatorController>("anim/Player");
        EXPECT_NE(loaded, nullptr);
        return *loaded;
    }
    Animator& AddAnimator() {
        Animator& added = player.AddComponent<Animator>();
        added.SetController(&playerSet);
        return added;
    }
    PlayerAnimatorCurrentWeaponSetter& AddSetter() {
        PlayerAnimatorCurrentWeaponSetter& added = player.AddComponent<PlayerAnimatorCurrentWeaponSetter>();
        added.WeaponSelector = weapons.Handle<IPlayerWeaponSource>();
        added.LeaveWithoutWeapon = &leaveWithoutWeapon;
        // Called by hand once the fields are set, because it works on LeaveWithoutWeapon: the flag
        // is created true above and must be false after this.
        added.OnCreate();
        return added;
    }
    PlayerAnimationController& AddController() {
        PlayerAnimationController& added = player.AddComponent<PlayerAnimationController>();
        added.Body = body.Handle<Rigidbody>();
        added.PlayerMovement = movement.Handle<PlayerMovement>();
        added.PlayerAnimatorCurrentWeaponSetter = setter.Handle<PlayerAnimatorCurrentWeaponSetter>();
        added.WeaponSelectorController = weapons.Handle<IPlayerWeaponSource>();
        added.MeleeAttackStart.Add({}, [this] { heard.push_back("MeleeStart"); });
        added.MeleeAttackStop.Add({}, [this] { heard.push_back("MeleeStop"); });
        added.ShurikenAttackStart.Add({}, [this] { heard.push_back("ShurikenStart"); });
        return added;
    }
};

TEST_F(PlayerAnimation, RunsPlainlyForwardWithoutATargetAndStandsStillAtRest) {
    Push({1, 0});
    Frames(10);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Z(), 1.0f);
    Release();
    Frames(20);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Z(), 0.0f);
}

TEST_F(PlayerAnimation, BackpedalsWhenMovingStraightAwayFromItsTarget) {
    Push({0, 1});
    // The push comes first, to learn which way the stick moves the player in the world; the target
    // then goes 10 units behind on that line. It stays put while the player runs on, so the
    // direction to it hardly changes, and 60 frames give the body time to turn round.
    const Vector3 away = movement.MoveDirection();
    ASSERT_GT(away.Length(), 0.9f);
    GameObject& target = Make("Target");
    target.GetTransform().SetPosition(Position() - away * 10.0f);
    weapons.Target = target.Handle();
    Frames(60);
    EXPECT_NEAR(Z(), -1.0f, 0.02f);
    EXPECT_NEAR(X(), 0.0f, 0.2f);
}

struct ForceIdleCase {
    const char* Name;
    bool ForceIdle;
    float Z;
};

class PlayerForcedIdle : public PlayerAnimation, public ::testing::WithParamInterface<ForceIdleCase> {};

TEST_P(PlayerForcedIdle, AtATurretTheBlendFadesToRestWhileTheBodyStillSlides) {
    // The stick moves the body, but the animation hears no push: a turret's controls have it.
    animation.PlayerMovement = {};
    Push({-1, 0});  // away from the wall, so the body keeps sliding
    Frames(10);
    ASSERT_EQ(Z(), 1.0f);
    animation.ForceIdle(GetParam().ForceIdle);
    Seconds(0.3f);
    Frames(10);
    // Proves the body is still moving, so a Z of 0 comes from the forcing and not from the player
    // having stopped. The unforced case keeps 1 under the same motion.
    ASSERT_GT(body.Velocity().Length(), PlayerAnimationController::MOVING_SPEED);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Z(), GetParam().Z);
}

INSTANTIATE_TEST_SUITE_P(Turret, PlayerForcedIdle,
                         ::testing::Values(ForceIdleCase{"Forced", true, 0.0f},
                                           ForceIdleCase{"Free", false, 1.0f}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct HitCase {
    const char* Name;
    int32_t Weapon;
    bool Hit;
    bool MinigunShooting;
    int32_t KatanaIndex;
    int32_t KatanaNumberAfter;
};

// The cases start with swing number 2, so keeping it and resetting it look different. The katana
// passes 2 on as its index and keeps it; the minigun raises its own flag instead of Hit and leaves
// the number alone; the pistol and no weapon raise Hit and set the number back to 0.
class PlayerHit : public PlayerAnimation, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PlayerHit, EachWeaponKindAttacksThroughItsOwnParameters) {
    weapons.Number = GetParam().Weapon;
    animation.KatanaAttackNumber = 2;
    animation.TriggerHit();
    EXPECT_EQ(animator.GetBool("Hit"), GetParam().Hit);
    EXPECT_EQ(animator.GetBool("IsMinigunShooting"), GetParam().MinigunShooting);
    EXPECT_EQ(animator.GetInteger("KatanaAttackIndex"), GetParam().KatanaIndex);
    EXPECT_EQ(animation.KatanaAttackNumber, GetParam().KatanaNumberAfter);
    animation.StopHit();
    EXPECT_FALSE(animator.GetBool("IsMinigunShooting"));
}

INSTANTIATE_TEST_SUITE_P(Weapons, PlayerHit,
                         ::testing::Values(HitCase{"Katana", 6, true, false, 2, 2},
                                           HitCase{"Minigun", 4, false, true, 0, 2},
                                           HitCase{"Pistol", 0, true, false, 0, 0},
                                           HitCase{"None", -1, true, false, 0, 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

// Counts from 0, so the first advance gives 1; after 3 it wraps to 0, and the fifth swing is 1
// again.
TEST_F(PlayerAnimation, KatanaSwingsGoRoundInFour) {
    std::vector<int32_t> swings;
    for (int i = 0; i < 5; ++i) {
        animation.AdvanceKatanaAttack();
        swings.push_back(animation.KatanaAttackNumber);
    }
    EXPECT_EQ(swings, (std::vector<int32_t>{1, 2, 3, 0, 1}));
}

TEST_F(PlayerAnimation, StandingWithATargetAttacksOnTheSpot) {
    animation.CheckIdleHit(true);
    EXPECT_TRUE(animator.GetBool("IdleHit"));
    animation.CheckIdleHit(false);
    EXPECT_FALSE(animator.GetBool("IdleHit"));
    Push({0.5f, 0});
    animation.CheckIdleHit(true);
    EXPECT_FALSE(animator.GetBool("IdleHit")) << "a pushed stick moves instead";
}

TEST_F(PlayerAnimation, TheBaseDoorSwapsThePoseSet) {
    EXPECT_FALSE(leaveWithoutWeapon.Value()) << "created with a weapon";
    weapons.Number = 3;
    weapons.Animation = &weaponSet;
    // False is the unarmed side: weapon number 3 is ignored, the animator gets -1 and the player's
    // own pose set stays.
    setter.UpdateWeaponOnAnimator(false);
    EXPECT_EQ(animator.GetInteger("Weapon"), -1);
    EXPECT_TRUE(animator.GetBool("WeaponChanged"));
    EXPECT_EQ(animator.Controller(), &playerSet);
    // Clears the trigger left by the first call, so the check below sees the one raised by the
    // second.
    animator.ResetTrigger("WeaponChanged");
    setter.UpdateWeaponOnAnimator(true);
    EXPECT_EQ(animator.GetInteger("Weapon"), 3);
    EXPECT_TRUE(animator.GetBool("WeaponChanged"));
    EXPECT_EQ(animator.Controller(), &weaponSet);
}

TEST_F(PlayerAnimation, LeavingWithoutAWeaponKeepsThePoseSet) {
    // Set after construction, since the setter's OnCreate has turned the flag off. With it on, the
    // call that would otherwise arm the player leaves the trigger down.
    leaveWithoutWeapon.SetValue(true);
    weapons.Number = 3;
    setter.UpdateWeaponOnAnimator(true);
    EXPECT_EQ(animator.GetInteger("Weapon"), -1);
    EXPECT_FALSE(animator.GetBool("WeaponChanged"));
}

struct EventCase {
    const char* Name;
    int32_t Weapon;
    std::vector<std::string> Heard;
};

class PlayerAttackEvents : public PlayerAnimation, public ::testing::WithParamInterface<EventCase> {};

TEST_P(PlayerAttackEvents, ReachTheWeaponsHeadlessAtTheirClipTimes) {
    weapons.Number = GetParam().Weapon;
    setter.UpdateWeaponOnPopup();
    animation.TriggerHit();
    Seconds(1.0f);
    // The whole list is compared, so within the second each event must come once and in order. The
    // shuriken has no stop listener, and the pistol must stay silent.
    EXPECT_EQ(heard, GetParam().Heard);
}

INSTANTIATE_TEST_SUITE_P(Weapons, PlayerAttackEvents,
                         ::testing::Values(EventCase{"Katana", 6, {"MeleeStart", "MeleeStop"}},
                                           EventCase{"Shuriken", 13, {"ShurikenStart"}},
                                           EventCase{"Pistol", 0, {}}),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace halvorn
