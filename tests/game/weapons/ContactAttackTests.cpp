/*
 * Checks weapons that strike through a trigger volume: a flame, a chainsaw and a katana.
 * MakeAttack hangs the weapon on the player's body, and a child volume passes its contacts to the
 * attack through ContactAttackTrigger. Blows on an enemy-layer target are noted in its
 * BlowJournal, which the tests compare by count, type and force. The attacks differ in what opens
 * the volume and in whether staying inside it brings further blows.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/weapons/ChainsawAttack.h"
#include "game/weapons/ContactAttackTrigger.h"
#include "game/weapons/ContinuousAttack.h"
#include "game/weapons/EnemyWeapon.h"
#include "game/weapons/MeleeAttack.h"
#include "tests/game/weapons/WeaponRig.h"

namespace halvorn {
namespace {

using testing::BlowJournal;
using testing::TestHealth;

// A weapon held by a player who faces +Z, with its trigger volume (the blade, saw or flame) on a child
// 1.5 ahead, and target dummies that note each blow.
class ContactAttacks : public testing::WeaponRig {
protected:
    // Built during member initialisation: player, from the base class, already exists, but _volume
    // is initialised afterwards, so MakeBody must not set it.
    GameObject& body = MakeBody();

    // Pass false when the attack is to switch the volume on itself, as the flame does once it has
    // grown. The last volume made is the one Volume() returns.
    template <class Attack>
    Attack& MakeAttack(bool volumeStartsActive = true) {
        GameObject& weapon = Make("Weapon", body);
        weapon.SetActive(false);
        auto& attack = weapon.AddComponent<Attack>();
        attack.AttackLayer = ENEMIES;
        attack.PlayerTransform = NodeOf(player);
        weapon.AddComponent<EnemyWeapon>().WeaponData = &data;
        GameObject& volume = Make("Volume", weapon);
        // With the body at (0, 1, 0) this puts the volume around (0, 1, 1.5), where the tests
        // place their targets.
        volume.GetTransform().SetLocalPosition({0, 0, 1.5f});
        auto& box = volume.AddComponent<BoxCollider>();
        box.SetSize({1, 1, 1});
        box.SetTrigger(true);
        // The template keyword is required because the type of attack depends on the template
        // parameter.
        volume.AddComponent<ContactAttackTrigger>().Attack = attack.template Handle<ContactAttack>();
        volume.SetActive(volumeStartsActive);
        _volume = &volume;
        weapon.SetActive(true);
        return attack;
    }

    BlowJournal& Target(std::string name, Vector3 position) {
        GameObject& object = Box(std::move(name), position, {0.5f, 0.5f, 0.5f});
        // The layer must be one that AttackLayer includes, or the attack would pass the target
        // over.
        object.SetLayer(ENEMY_LAYER);
        return object.AddComponent<BlowJournal>();
    }

    // Call only after MakeAttack; until then the pointer is null.
    GameObject& Volume() { return *_volume; }

    static std::vector<DamageType> Types(const BlowJournal& target) {
        std::vector<DamageType> types;
        for (const auto& blow : target.Blows) types.push_back(blow.Type);
        return types;
    }

private:
    GameObject& MakeBody() {
        // Kinematic, as the player's body is when it carries a weapon: triggers need a body on one side.
        GameObject& made = Box("Body", {0, 1, 0}, {0.5f, 2, 0.5f});
        Body(made, true);
        player.GetTransform().SetParent(&made.GetTransform(), false);
        return made;
    }
    GameObject* _volume = nullptr;
};

TEST_F(ContactAttacks, FlameStrikesOnEntryWithItsTypeThenOncePerFireIntervalWhileTheTargetStays) {
    data.FireRate = 60.0f;  // a tick a second
    GameObject& flame = Make("Flame");
    auto& attack = MakeAttack<ContinuousAttack>(false);
    attack.DamageType = DamageType::Fire;
    attack.FireObject = flame.Handle();
    attack.FireObjectCollider = Volume().Handle();
    BlowJournal& target = Target("Target", {0, 1, 1.5f});

    attack.StartAttack();
    Seconds(0.3f);
    EXPECT_TRUE(target.Blows.empty()) << "a growing flame does not burn yet";
    Seconds(3.0f);
    // One Fire blow on entry and three one-second ticks of type None make the four; only the entry
    // blow carries the weapon's own type.
    EXPECT_EQ(Types(target), (std::vector<DamageType>{DamageType::Fire, DamageType::None, DamageType::None,
                                                      DamageType::None}));
    for (const auto& blow : target.Blows) {
        EXPECT_FLOAT_EQ(blow.Damage, 10.0f);
        EXPECT_FLOAT_EQ(blow.Force, ContactAttack::CONTACT_FORCE);
        EXPECT_NEAR(blow.Direction.z, 1.0f, 1e-5f);
    }

    attack.StopAttack();
    const size_t stopped = target.Blows.size();
    // Longer than the one-second interval, so a tick still running after StopAttack would add a
    // blow.
    Seconds(1.2f);
    EXPECT_EQ(target.Blows.size(), stopped);
    EXPECT_FALSE(flame.ActiveSelf());
    EXPECT_FALSE(Volume().ActiveSelf());
}

TEST_F(ContactAttacks, FlameDisabledOrEnabledMidGrowthNeverLightsTheVolumeLater) {
    GameObject& flame = Make("Flame");
    auto& attack = MakeAttack<ContinuousAttack>(false);
    attack.FireObject = flame.Handle();
    attack.FireObjectCollider = Volume().Handle();
    BlowJournal& target = Target("Target", {0, 1, 1.5f});

    attack.StartAttack();
    // The flame is still growing at 0.2 seconds; the test above sees no burn even at 0.3.
    Seconds(0.2f);
    attack.GetGameObject().SetActive(false);
    // The growth tween must end with the weapon, since its completion would otherwise switch the
    // volume on later.
    EXPECT_FALSE(world.Tweens().IsTweening(&flame.GetTransform()));
    EXPECT_FALSE(flame.ActiveSelf());
    attack.GetGameObject().SetActive(true);
    Seconds(1.0f);
    EXPECT_FALSE(Volume().ActiveSelf());
    // Back at zero, so the next attack grows the flame from nothing.
    EXPECT_EQ(flame.GetTransform().LocalScale(), Vector3::Zero());
    EXPECT_TRUE(target.Blows.empty());
}

TEST_F(ContactAttacks,
       ChainsawStrikesOnTouchThenEveryLivingToucherAtEachAttackWithTheSawSoundAtMostOnceASecond) {
    auto& saw = MakeAttack<ChainsawAttack>();
    int started = 0;
    saw.OnAttackStarted.Add({}, [&] { ++started; });
    BlowJournal& target = Target("Target", {0, 1, 1.5f});
    TestHealth& dead = Dummy("Dead", {0.3f, 1, 1.5f});
    Frames(2);
    // The assertion guards the later total, which counts on exactly one blow from the touch.
    ASSERT_EQ(target.Blows.size(), 1u);
    dead.SetHealth(0.0f);
    // Empties the blows noted so far, so the later check sees only what lands after death.
    dead.Take();
    // Two bodies entered the volume, and each entry raised the event once.
    EXPECT_EQ(started, 2);

    const int32_t sawSound = static_cast<int32_t>(SoundId::Wpn13Chainsaw);
    for (int attack = 0; attack < 20; ++attack) {
        saw.StartAttack();
        Frames(5);  // a tenth of a second
    }
    // One blow on touch plus one for each of 20 attacks makes 21. The started count rises by one
    // per attack, not per toucher.
    EXPECT_EQ(target.Blows.size(), 21u);
    EXPECT_EQ(started, 2 + 20);
    EXPECT_EQ(audio.CountOf(sawSound), 1u);
    EXPECT_TRUE(dead.Take().empty()) << "the dead are skipped";

    target.GetTransform().SetPosition({0, 1, 50});
    // The frames let the physics notice that the target has left; the next attack then finds no
    // living toucher and the total stays at 21.
    Frames(2);
    saw.StartAttack();
    EXPECT_EQ(target.Blows.size(), 21u);
}

TEST_F(ContactAttacks, ChainsawLoopPlaysWhileTheSawIsHeldAndStopsWhenItIsPutAway) {
    // Must come before MakeAttack, because the loop starts as soon as the weapon is activated.
    audio.SetListener({0, 10, -10}, Quaternion::Identity());
    auto& saw = MakeAttack<ChainsawAttack>();
    const int32_t loop = static_cast<int32_t>(MusicId::Wpn13ChainsawLoop);
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{loop}));
    saw.GetGameObject().SetActive(false);
    // The recorded -1 marks the loop being stopped.
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{loop, -1}));
}

TEST_F(ContactAttacks, AChainsawNobodyCanHearStartsNoLoop) {
    // No listener is placed in this test, so the saw has nobody within hearing.
    MakeAttack<ChainsawAttack>();
    EXPECT_TRUE(audio.Music.empty());
}

TEST_F(ContactAttacks, KatanaBladeOpensForHalfASecondAndStrikesEachEntryOnce) {
    auto& katana = MakeAttack<MeleeAttack>();
    katana.HitCollider = Volume().GetComponent<Collider>()->Handle<Collider>();
    katana.PlayerAnimationController = animation.Handle<PlayerAnimationController>();
    // Only the collider is closed; the volume's object stays active, so the attack opens the blade
    // by enabling the collider.
    Volume().GetComponent<Collider>()->SetEnabled(false);
    BlowJournal& target = Target("Target", {0, 1, 1.5f});
    Frames(3);
    EXPECT_TRUE(target.Blows.empty()) << "a closed blade strikes nothing";

    katana.StartAttack();
    // At 0.4 seconds the blade is still open, and the target inside has been struck once, not once
    // per frame. By 0.6 the half second is over and the collider is off again.
    Seconds(0.4f);
    EXPECT_EQ(target.Blows.size(), 1u);
    EXPECT_TRUE(Volume().GetComponent<Collider>()->Enabled());
    Seconds(0.2f);
    EXPECT_FALSE(Volume().GetComponent<Collider>()->Enabled());
    EXPECT_EQ(target.Blows.size(), 1u);
    EXPECT_EQ(target.Blows[0].Type, DamageType::None);

    katana.StartAttack();
    Seconds(0.2f);
    EXPECT_EQ(target.Blows.size(), 2u) << "a new swing is a new entry";
}

TEST_F(ContactAttacks, KatanaSwingsCountZeroToThreeAndRoundAgainAndNeedThePlayersAnimation) {
    auto& katana = MakeAttack<MeleeAttack>();
    katana.HitCollider = Volume().GetComponent<Collider>()->Handle<Collider>();
    std::vector<int32_t> used;
    int started = 0;
    katana.OnAttackStarted.Add({}, [&] { ++started; });
    // Without the player's animation controller the swing is refused: no event is raised, and no
    // sound is played, as the final count of five shows.
    katana.StartAttack();
    EXPECT_EQ(started, 0);

    katana.PlayerAnimationController = animation.Handle<PlayerAnimationController>();
    for (int swing = 0; swing < 5; ++swing) {
        // Read before the swing, so it is the number this swing will use. After 3 it wraps to 0,
        // giving 0, 1, 2, 3, 0.
        used.push_back(animation.KatanaAttackNumber);
        katana.StartAttack();
        // Two frames are 0.04 seconds, far less than the half second a blade stays open, so a new
        // swing may start before the last one closes.
        Frames(2);
    }
    EXPECT_EQ(used, (std::vector<int32_t>{0, 1, 2, 3, 0}));
    EXPECT_EQ(started, 5);
    EXPECT_EQ(audio.CountOf(static_cast<int32_t>(SoundId::Wpn07Katana)), 5u);
}

}  // namespace
}  // namespace halvorn
