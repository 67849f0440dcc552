/*
 * Plays the player's weapons in the real content world and judges them by the blows the target
 * dummies record: time, damage, force, type and hit point. A typical test places dummies, equips a
 * weapon, which also starts it firing, lets time pass, stops the fire and waits for projectiles to
 * land and return. Expected rates and damage are read from the loaded weapon data, so most checks
 * follow the content when it is tuned. The katana test also watches the animator and the blade's
 * collider frame by frame, and the last test covers the selector itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/save/SaveStore.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/SoundIds.h"
#include "game/framework/UpgradableSoRef.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/ChargedFireController.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/MeleeAttack.h"
#include "tests/game/weapons/PlayerWeaponsScene.h"

namespace halvorn {
namespace {

using testing::TargetDummy;

// The weapons' places in the selector's menu.
enum Weapon : int {
    // The values count up from 0 and are used as indices into the selector's list, so their order
    // must match it. The last, SHURIKEN, is 13.
    PISTOL,
    SHOTGUN,
    SMG,
    RIFLE,
    GRENADE,
    MINIGUN,
    KATANA,
    FLAME_THROWER,
    SOUND_BLASTER,
    TESLA_GUN,
    CHARGE_GUN,
    CROSSBOW,
    CHAINSAW,
    SHURIKEN
};

// Where a gun's shots leave it: the muzzle of a weapon held in the player's right hand.
constexpr Vector3 MUZZLE{0.3f, 1.2f, 0.8f};

class PlayerWeapons : public testing::PlayerWeaponsScene {
protected:
    // Seconds between two attacks of a controller that counts whole frames: an attack comes on the first
    // frame at which the counted time reaches the interval, and the overshoot is dropped.
    static float FramedInterval(float interval) { return std::ceil(interval / FRAME - 1e-3f) * FRAME; }

    static std::vector<DamageType> Types(const TargetDummy& dummy) {
        std::vector<DamageType> types;
        for (const auto& blow : dummy.Blows) types.push_back(blow.Type);
        return types;
    }
    // Every blow dealt the weapon's damage, which its upgrade track gave it.
    static void ExpectTrackDamage(const TargetDummy& dummy, const WeaponSo& data) {
        // The track's value is cut to a whole number, so 12.7 on the track means a damage of 12.
        EXPECT_EQ(data.Damage, static_cast<int32_t>(data.WeaponUpgradable->CurrentValue()));
        // With no blows this loop checks nothing, so callers test separately that the dummy was
        // struck.
        for (const auto& blow : dummy.Blows) EXPECT_FLOAT_EQ(blow.Damage, static_cast<float>(data.Damage));
    }
};

struct GunCase {
    const char* Name;
    int Index;
};

// Joins the weapon scene to GoogleTest's parameters, so each gun gets a world of its own.
class PlayerGuns : public PlayerWeapons, public ::testing::WithParamInterface<GunCase> {};

TEST_P(PlayerGuns, ShootAtTheirRateWithEveryProjectileOfAVolleyInsideTheSpreadThenTheShotsGoBackToThePool) {
    constexpr float DISTANCE = 4.0f;
    constexpr float FIRING = 3.0f;
    // The wall is 14 wide and 3 high, broad enough to catch spread shots as well as straight ones.
    // Being 0.5 thick, it has its near face at z = 3.75.
    TargetDummy& wall = Dummy("Wall", {0, 1.2f, DISTANCE}, {14, 3, 0.5f});
    const WeaponSo& data = *Equip(GetParam().Index).WeaponData;
    Seconds(FIRING);
    StopFiring();
    // Shots still in the air when firing stops need this time to land or run out, as the counts
    // and the pool are checked next.
    Seconds(2.5f);

    // Blows divided by the projectiles in a volley give the number of volleys: 40 blows at 8 a
    // volley are 5 shots.
    const float shots = static_cast<float>(wall.Blows.size()) / static_cast<float>(data.ProjectileCount);
    EXPECT_EQ(wall.Blows.size() % static_cast<size_t>(data.ProjectileCount), 0u) << "whole volleys";
    // The interval is first rounded up to whole frames. One of 0.05 seconds is 2.5 frames of 0.02,
    // so it takes 3 frames or 0.06 seconds, and three seconds hold about 50 shots. The margin of
    // one covers the start and the end.
    EXPECT_NEAR(shots, FIRING / FramedInterval(data.FireInterval()), 1.0f);
    ExpectTrackDamage(wall, data);
    // A volley wanders from shot to shot, so its last projectile may be count x spread off the aim.
    const float widest = static_cast<float>(data.ProjectileCount) * data.SpreadAngle + 1e-3f;
    std::set<float> across;
    for (const auto& blow : wall.Blows) {
        const Vector3 path = blow.HitPoint - MUZZLE;
        // The angle between the shot's path and straight ahead, in radians like the spread it is
        // compared with. A hit 0.3 across, 0.4 up and 5 ahead of the muzzle is atan2(0.5, 5),
        // about 0.1.
        const float off = std::atan2(std::hypot(path.x, path.y), path.z);
        EXPECT_LE(off, widest);
        across.insert(blow.HitPoint.x);
    }
    EXPECT_GT(across.size(), 1u) << "a spread weapon never strikes the same point twice in a row";
    EXPECT_TRUE(AllProjectilesBack(data));
}

// The last argument turns each case into a test name, which GoogleTest requires to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(RateOfFire, PlayerGuns,
                         ::testing::Values(GunCase{"Pistol", PISTOL}, GunCase{"Shotgun", SHOTGUN},
                                           GunCase{"Smg", SMG}, GunCase{"Rifle", RIFLE},
                                           GunCase{"Minigun", MINIGUN}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PlayerWeapons, TheGrenadeBlastsTheTargetItWasThrownAtAndGoesBackToThePool) {
    TargetDummy& dummy = Dummy("Dummy", {0, 1, 5.5f});
    const WeaponSo& data = *Equip(GRENADE).WeaponData;
    // One interval and a little more lets a single grenade go before the fire stops, so the one
    // blow expected below is its blast.
    Seconds(data.FireInterval() + 0.1f);
    StopFiring();
    EXPECT_TRUE(dummy.Blows.empty()) << "the grenade is still rolling";
    Seconds(2.5f);
    ASSERT_EQ(dummy.Blows.size(), 1u);
    EXPECT_FLOAT_EQ(dummy.Blows[0].Force, 30.0f);
    EXPECT_EQ(dummy.Blows[0].Type, DamageType::None);
    ExpectTrackDamage(dummy, data);
    EXPECT_TRUE(AllProjectilesBack(data));
}

TEST_F(PlayerWeapons, TheSoundWavePassesThroughItsTargetPushingItOnEveryFrameUntilItsLifetimeEnds) {
    TargetDummy& dummy = Dummy("Dummy", {0, 1, 4});
    const WeaponSo& data = *Equip(SOUND_BLASTER).WeaponData;
    // Just over one interval, so the blows counted below come from one wave striking the same
    // dummy again and again.
    Seconds(data.FireInterval() + 0.05f);
    StopFiring();
    Seconds(1.0f);
    EXPECT_GT(dummy.Blows.size(), 3u);
    // Comparing with a list of the same length filled with KnockBack checks the type of each blow
    // at once.
    EXPECT_EQ(Types(dummy), std::vector<DamageType>(dummy.Blows.size(), DamageType::KnockBack));
    ExpectTrackDamage(dummy, data);
    EXPECT_TRUE(AllProjectilesBack(data));
}

TEST_F(PlayerWeapons, TheTeslaBoltJumpsOnFromItsTargetToOthersNearbyAtMostThreeTimes) {
    // First is nearest to the player. From it Left and Right are 2.5 units away and Behind is 3.5,
    // so the bolt has several ways to go on. The positions in this list are the numbers used in
    // the strikes below.
    std::vector<TargetDummy*> dummies = {&Dummy("First", {0, 1, 5}), &Dummy("Left", {-2, 1, 6.5f}),
                                         &Dummy("Right", {2, 1, 6.5f}), &Dummy("Behind", {0, 1, 8.5f})};
    const WeaponSo& data = *Equip(TESLA_GUN).WeaponData;
    Seconds(data.FireInterval() + 0.05f);
    StopFiring();
    Seconds(2.5f);
    std::vector<std::pair<float, size_t>> strikes;  // when, and which dummy
    for (size_t i = 0; i < dummies.size(); ++i) {
        for (const auto& blow : dummies[i]->Blows) strikes.emplace_back(blow.Time, i);
        ExpectTrackDamage(*dummies[i], data);
    }
    // Pairs sort by time first, which turns the separate lists of blows into the path of the bolt.
    // Strikes at the same time fall back on the dummy's number.
    std::sort(strikes.begin(), strikes.end());
    ASSERT_GE(strikes.size(), 2u) << "the bolt jumped";
    // The bolt may come back to a dummy it struck earlier, so the limit is on strikes in total and
    // not on each dummy.
    EXPECT_LE(strikes.size(), 4u) << "one strike and three jumps";
    EXPECT_EQ(strikes.front().second, 0u) << "the weapon's own target first";
    for (size_t i = 1; i < strikes.size(); ++i)
        EXPECT_NE(strikes[i].second, strikes[i - 1].second) << "a jump always leaves the target it struck";
    EXPECT_TRUE(AllProjectilesBack(data));
}

// Distance puts the dummy within the weapon's reach, and Force is the push its blow must carry,
// which differs between the two weapons.
struct ChargedCase {
    const char* Name;
    int Index;
    float Distance;
    float Force;
};

class PlayerChargedWeapons : public PlayerWeapons, public ::testing::WithParamInterface<ChargedCase> {};

TEST_P(PlayerChargedWeapons, StrikeOnlyOnceTheirChargeOfOneIntervalIsFull) {
    TargetDummy& dummy = Dummy("Dummy", {0, 1, GetParam().Distance});
    PlayerWeapon& weapon = Equip(GetParam().Index);
    const WeaponSo& data = *weapon.WeaponData;
    // Taken right after firing is switched on and before any frame runs, so blow times can be
    // measured from the start of the charge.
    const float start = Now();
    Frames(3);
    EXPECT_TRUE(weapon.GetComponent<ChargedFireController>()->IsCharging);
    // With the three frames before it, 0.06 seconds, this ends about 0.04 seconds short of a full
    // interval, the last moment at which no blow may have landed.
    Seconds(data.FireInterval() - 0.1f);
    EXPECT_TRUE(dummy.Blows.empty());
    // Carries the time to about 0.26 seconds past the interval, which leaves the crossbow's arrow
    // time to cover its six units.
    Seconds(0.3f);
    StopFiring();
    ASSERT_EQ(dummy.Blows.size(), 1u);
    EXPECT_GE(dummy.Blows[0].Time - start, data.FireInterval());
    EXPECT_FLOAT_EQ(dummy.Blows[0].Force, GetParam().Force);
    ExpectTrackDamage(dummy, data);
    Seconds(2.5f);
    // The flag must fall once firing has stopped, as the controller holds its attacks for as long
    // as it is set.
    EXPECT_FALSE(weapon.GetComponent<ChargedFireController>()->IsCharging);
    EXPECT_TRUE(AllProjectilesBack(data));
}

INSTANTIATE_TEST_SUITE_P(Charge, PlayerChargedWeapons,
                         ::testing::Values(ChargedCase{"ChargeGunBlast", CHARGE_GUN, 2.0f, 10.0f},
                                           ChargedCase{"CrossbowArrow", CROSSBOW, 6.0f, 25.0f}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PlayerWeapons, TheFlameBurnsOnceGrownThenTicksEveryIntervalAndItsRoarStopsWithIt) {
    TargetDummy& dummy = Dummy("Dummy", {0, 1, 2.5f});
    const WeaponSo& data = *Equip(FLAME_THROWER).WeaponData;
    const float start = Now();
    Seconds(2.0f);
    StopFiring();
    // One more frame lets the controller see that firing is off, which is when it stops the flame
    // and its loop.
    Frames(1);
    ASSERT_FALSE(dummy.Blows.empty());
    EXPECT_GE(dummy.Blows[0].Time - start, 0.5f) << "a growing flame does not burn";
    std::vector<DamageType> expected(dummy.Blows.size(), DamageType::None);
    // Only the first blow sets the dummy alight. The ticks that follow carry no special type.
    expected[0] = DamageType::Fire;
    EXPECT_EQ(Types(dummy), expected);
    // Of the two seconds of fire about half a second goes into growing, which leaves 1.5 seconds
    // of ticks. The first blow is taken off because it is the fire blow, and one tick either way
    // is allowed.
    EXPECT_NEAR(static_cast<float>(dummy.Blows.size() - 1), 1.5f / data.FireInterval(), 1.0f);
    ExpectTrackDamage(dummy, data);
    const auto roar = static_cast<int32_t>(MusicId::Wpn08FlameThrower);
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{roar, -1}));
    const size_t burnt = dummy.Blows.size();
    // A flame that went on burning after the stop would add blows during this time.
    Seconds(1.5f);
    EXPECT_EQ(dummy.Blows.size(), burnt);
}

TEST_F(PlayerWeapons, TheChainsawCutsOnTouchThenAtEveryAttackOfItsRate) {
    audio.SetListener({0, 10, -10}, Quaternion::Identity());
    TargetDummy& dummy = Dummy("Dummy", {0, 1, 1.5f});
    const WeaponSo& data = *Equip(CHAINSAW).WeaponData;
    Seconds(2.0f);
    ASSERT_FALSE(dummy.Blows.empty());
    // The first touch, then one cut per interval once the saw has found its target (a frame or two in).
    const float cuts = static_cast<float>(dummy.Blows.size() - 1);
    // The interval is rounded up to whole frames here as well. If it came to 0.06 seconds, two
    // seconds would hold 33.3 intervals, and the checks below would accept 32 or 33 cuts after the
    // first touch.
    const float intervals = 2.0f / FramedInterval(data.FireInterval());
    EXPECT_GE(cuts, std::floor(intervals) - 1.0f);
    EXPECT_LE(cuts, intervals + 1e-3f);
    for (const auto& blow : dummy.Blows) EXPECT_FLOAT_EQ(blow.Force, 20.0f);
    ExpectTrackDamage(dummy, data);
    EXPECT_EQ(audio.Music.front(), static_cast<int32_t>(MusicId::Wpn13ChainsawLoop));
    // The outdoor tune starting over the saw's loop must survive the saw being put away.
    AudioManager::PlayMusic(MusicId::OutsideMusic);
    // Firing was never switched off, so changing the weapon has to end the loop by itself, and
    // must end that loop only.
    Equip(PISTOL);
    EXPECT_FALSE(audio.IsMusicPlaying(static_cast<int32_t>(MusicId::Wpn13ChainsawLoop)))
        << "putting the saw away stops its loop";
    EXPECT_TRUE(audio.IsMusicPlaying(static_cast<int32_t>(MusicId::OutsideMusic)));
}

// The moment of the katana's swing clip at which its animation event calls `operation`.
float EventTime(const AnimatorState& swing, std::string_view operation) {
    // The first event with a matching operation is taken.
    for (const AnimatorEvent& event : swing.Events) {
        if (event.Operation == operation) return event.Time;
    }
    // Records a failure without ending the test, since a function that returns a value cannot use
    // a fatal check. The zero only lets the caller carry on.
    ADD_FAILURE() << "the swing has no " << operation << " event";
    return 0.0f;
}

TEST_F(PlayerWeapons, TheKatanaBladeIsOpenExactlyBetweenTheSwingsEventsAndStrikesOncePerSwing) {
    TargetDummy& dummy = Dummy("Dummy", {0, 1, 1.5f});
    PlayerWeapon& weapon = Equip(KATANA);
    const Collider& blade = *weapon.GetComponent<MeleeAttack>()->HitCollider;
    const Animator& animator = *world->FindObject("Player")->GetComponent<Animator>();
    // The player's animator must run the katana's own controller, or the event times read below
    // would belong to another clip.
    ASSERT_EQ(animator.Controller(), weapon.WeaponData->AnimationController);
    const auto& states = animator.Controller()->States;
    const auto swing =
        std::find_if(states.begin(), states.end(), [](const auto& s) { return s.Name == "Swing"; });
    ASSERT_NE(swing, states.end());
    const float begin = EventTime(*swing, "MeleeAttackBegin");
    const float end = EventTime(*swing, "MeleeAttackEnd");
    ASSERT_LT(end - begin, MeleeAttack::BLADE_TIME) << "the end event, not the fallback, closes the blade";

    std::vector<float> swings;
    std::vector<float> opened;
    std::vector<float> closed;
    // Starting at the full length makes the first frame seen inside the swing count as a start,
    // because its clip time is smaller.
    float lastClipTime = swing->Length;
    bool wasOpen = false;
    // A hundred and ten frames are 2.2 seconds, in which at least three swings are expected.
    for (int frame = 0; frame < 110; ++frame) {
        Frames(1);
        const float clipTime = animator.NormalizedTime() * swing->Length;
        // A clip time lower than on the frame before means a new swing. Its start lies between
        // frames, so the clip time is taken off: a clip at 0.012 seconds seen at 1.000 began at
        // 0.988.
        if (animator.IsInState("Swing") && clipTime < lastClipTime) swings.push_back(Now() - clipTime);
        // Outside the swing the mark goes back to the full length, so entering the state again
        // counts as a new start.
        lastClipTime = animator.IsInState("Swing") ? clipTime : swing->Length;
        // Only changes are recorded, so openings and closings alternate, beginning with an
        // opening.
        if (blade.Enabled() != wasOpen) (blade.Enabled() ? opened : closed).push_back(Now());
        wasOpen = blade.Enabled();
    }
    ASSERT_GE(swings.size(), 3u);
    // Three closings also mean at least three openings, as each one closes a blade that was
    // opened, so the loop below may index both lists up to 2.
    ASSERT_GE(closed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The blade is looked at once a frame, so a change may show up to one frame after the
        // event that caused it.
        EXPECT_NEAR(opened[i] - swings[i], begin, FRAME + 1e-3f) << "swing " << i;
        EXPECT_NEAR(closed[i] - swings[i], end, FRAME + 1e-3f) << "swing " << i;
    }
    ASSERT_FALSE(dummy.Blows.empty());
    // The run may end with the blade open and its blow not yet struck, so the counts may differ by
    // one.
    EXPECT_NEAR(static_cast<float>(dummy.Blows.size()), static_cast<float>(opened.size()), 1.0f)
        << "one blow per swing";
    for (const auto& blow : dummy.Blows) {
        const bool inAWindow = std::any_of(opened.begin(), opened.end(), [&](float open) {
            // The window runs from opening to closing and is widened by one frame on each side,
            // since both the blow and the opening are timed in whole frames.
            return blow.Time >= open - FRAME && blow.Time <= open + (end - begin) + FRAME;
        });
        EXPECT_TRUE(inAWindow) << blow.Time;
    }
    ExpectTrackDamage(dummy, *weapon.WeaponData);
    // The attack number goes round in fours: after five openings it stands at 1.
    EXPECT_EQ(animation->KatanaAttackNumber, static_cast<int32_t>(opened.size() % 4));
}

TEST_F(PlayerWeapons, ShurikensFlyOnTheThrowsEventToEachTargetInTurn) {
    // The two dummies stand mirrored about the player's line of sight, at equal distances, so
    // neither is favoured by being nearer.
    TargetDummy& left = Dummy("Left", {-1, 1, 3});
    TargetDummy& right = Dummy("Right", {1, 1, 3});
    const WeaponSo& data = *Equip(SHURIKEN).WeaponData;
    const float start = Now();
    // Long enough for two beats of half a second, so both dummies can have their turn.
    Seconds(1.1f);
    StopFiring();
    Seconds(2.5f);
    ASSERT_FALSE(left.Blows.empty());
    ASSERT_FALSE(right.Blows.empty());
    const float first = std::min(left.Blows[0].Time, right.Blows[0].Time);
    // The sum is 0.7 seconds: half a second until the throw starts and 0.2 until its event lets
    // the shurikens go. Flight time only adds to it.
    EXPECT_GE(first - start, 0.5f + 0.2f) << "the fixed beat, then the throw's own moment";
    EXPECT_EQ((left.Blows.size() + right.Blows.size()) % static_cast<size_t>(data.ProjectileCount), 0u);
    // Taking the smaller from the larger keeps the unsigned subtraction from wrapping. The dummies
    // may differ by one throw's worth of shurikens at most, which shows that the throws are shared
    // out.
    EXPECT_LE(
        std::max(left.Blows.size(), right.Blows.size()) - std::min(left.Blows.size(), right.Blows.size()),
        static_cast<size_t>(data.ProjectileCount));
    ExpectTrackDamage(left, data);
    ExpectTrackDamage(right, data);
    EXPECT_TRUE(AllProjectilesBack(data));
}

TEST_F(PlayerWeapons, EquippingByIndexShowsOnlyThatWeaponRemembersItAndKeepsTheFiringSwitch) {
    PlayerWeapon& pistol = Equip(PISTOL);
    PlayerWeapon& rifle = Equip(RIFLE);
    EXPECT_EQ(selector->ActiveWeaponCore(), &rifle);
    EXPECT_FALSE(pistol.GetGameObject().ActiveSelf());
    EXPECT_TRUE(rifle.GetGameObject().ActiveSelf());
    // Equipping the rifle must also take the firing switch away from the pistol and hand it on, so
    // that a weapon put away cannot shoot.
    EXPECT_FALSE(pistol.WeaponFireController->IsActive);
    EXPECT_TRUE(rifle.WeaponFireController->IsActive);
    const UpgradableSo* track = selector->Weapons[RIFLE].WeaponData;
    // Both references must hold the very same track object as the selector's entry, since it is
    // the pointers that are compared.
    EXPECT_EQ(world->Assets().Find<UpgradableSoRef>("player/WeaponEquipped")->Value(), track);
    EXPECT_EQ(world->Assets().Find<UpgradableSoRef>("player/WeaponSelected")->Value(), track);
    // The fallback of -1 is no weapon's index, so a missing entry cannot pass for a saved one.
    EXPECT_EQ(world->Save().GetInt(WeaponSelector::SAVE_KEY, -1), RIFLE);
    EXPECT_EQ(world->FindObject("Player")->GetComponent<Animator>()->GetInteger("Weapon"),
              rifle.WeaponData->ID);

    LogCapture log;
    // One past the last index, 13, and one below the first. Each must log a single error and leave
    // the rifle in hand.
    selector->EquipWeapon(14);
    selector->EquipWeapon(-1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(selector->ActiveWeaponCore(), &rifle);
}

}  // namespace
}  // namespace halvorn
