/*
 * Times the bow and the charge gun, two attacks that hold a pooled projectile while a
 * ChargedFireController counts down a charge. MakeChargingGun wires the attack, target selector,
 * weapon data and controller together, and each shot raises FireEvent, which adds to the shots
 * counter. UntilCharging comes first in a test, because the charge starts some frames after the
 * weapon appears and later times are measured from that point. At 30 shots a minute a charge lasts
 * 60 / 30 = 2 seconds, so the checks sit just before and just after that mark.
 */
#include <gtest/gtest.h>

#include "engine/scene/ObjectPool.h"
#include "game/weapons/BowAttack.h"
#include "game/weapons/ChargedAttack.h"
#include "game/weapons/ChargedFireController.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::TestHealth;

class ChargingAttacks : public testing::WeaponScene {
protected:
    // Local offset the arrow is pulled back to; negative because the bow aims along +Z.
    static constexpr float MOVE_POS_Z = -0.4f;
    static constexpr float CLAW_OPEN_Z = 60.0f;

    // Non-owning pointers to one built weapon. The world owns the objects, so these dangle once
    // the weapon is destroyed.
    template <class Attack>
    struct Gun {
        GameObject* Object = nullptr;
        Attack* Charge = nullptr;
        ChargedFireController* Fire = nullptr;
    };

    ChargingAttacks() {
        data.FireRate = 30.0f;  // a two-second charge
        data.ProjectileTemplate = &held;
    }

    ObjectTemplate& held =
        *world.Assets().Create<ObjectTemplate>("templates/Held", "Held", [](GameObject& root) {
            root.AddComponent<PrjMoveBhvDirectional>();
            auto& controller = root.AddComponent<ProjectileHitControllerDelayedBullets>();
            controller.Lifetime = 2.0f;
            // The projectile starts at scale zero and grows during the charge, which the charge
            // gun test measures.
            controller.StartScaleIsZero = true;
        });
    int shots = 0;

    // Aims along +Z from (0, 1, 0); the charge gun has one claw below it.
    template <class Attack>
    Gun<Attack> MakeChargingGun() {
        GameObject& object = Make("ChargingGun");
        // Inactive until everything is wired, so the components are created with their fields
        // already set.
        object.SetActive(false);
        object.GetTransform().SetPosition({0, 1, 0});
        object.AddComponent<TargetSelectorInSphere>().HitLayers = ENEMIES;
        auto& attack = object.AddComponent<Attack>();
        attack.BulletSpawnPoint = NodeOf(object);
        attack.OwnerTransform = NodeOf(object);
        attack.FireEvent.Add(HandleId{}, [this] { ++shots; });
        // The branch is dropped at compile time for the other attack type, so it may name members
        // that only its own type has.
        if constexpr (std::is_same_v<Attack, BowAttack>) attack.MovePosZ = MOVE_POS_Z;
        if constexpr (std::is_same_v<Attack, ChargedAttack>) {
            attack.HitRadius = 3.0f;
            attack.Claw1 = NodeOf(Make("Claw1", object));
            attack.Claw1OpenRotation = {0, 0, CLAW_OPEN_Z};
        }
        object.AddComponent<PlayerWeapon>().WeaponData = &data;
        auto& fire = object.AddComponent<ChargedFireController>();
        // This is the controller's own switch, separate from the object's active flag. The tests
        // later turn it off to stop a further charge from beginning.
        fire.SetActive(true);
        attack.ChargedFireController = fire.Handle<ChargedFireController>();
        object.SetActive(true);
        return {&object, &attack, &fire};
    }

    // Runs frames until the controller has begun a charge, which is where the tests count time from.
    void UntilCharging(const ChargedFireController& fire) {
        // Gives up after ten frames, so a weapon that never charges fails instead of hanging. The
        // assertion leaves only this helper, not the calling test.
        for (int i = 0; i < 10 && !fire.IsCharging; ++i) Frames(1);
        ASSERT_TRUE(fire.IsCharging);
    }

    static float Lost(const TestHealth& health) { return health.MaxHealth - health.CurrentHealth(); }
    // Equal counts mean that no projectile is out of the pool. It also holds when none has been
    // made, so tests first check that one was held.
    bool AllHeldBack() { return world.Pool().AvailableCount(held) == world.Pool().InstanceCount(held); }
    static float ClawZ(const ChargedAttack& gun) { return gun.Claw1->LocalRotation().EulerAngles().z; }

    // Hiding the weapon mid-charge and showing it again leaves nothing charging or held, and the next
    // shot comes a whole charge after the show, not when the hidden charge would have ended.
    template <class Attack>
    void HideMidChargeThenShow() {
        // At distance 2 the dummy is in the bow's line and inside the charge gun's hit radius of
        // 3, so one scenario serves both attacks.
        TestHealth& dummy = Dummy("Dummy", {0, 1, 2});
        Gun<Attack> gun = MakeChargingGun<Attack>();
        UntilCharging(*gun.Fire);
        // Hidden halfway, the first charge has one second left. After half a second hidden it
        // would have ended 0.5 seconds after the show, well inside the 1.9 seconds checked below
        // without a shot.
        Seconds(1.0f);
        ASSERT_NE(gun.Charge->CurrentProjectile(), nullptr);
        gun.Object->SetActive(false);
        Seconds(0.5f);
        gun.Object->SetActive(true);
        EXPECT_EQ(gun.Charge->CurrentProjectile(), nullptr);
        EXPECT_FALSE(gun.Fire->IsCharging);
        EXPECT_TRUE(AllHeldBack());

        UntilCharging(*gun.Fire);
        Seconds(1.9f);
        EXPECT_EQ(shots, 0);
        EXPECT_FLOAT_EQ(Lost(dummy), 0.0f);
        // Now 2.2 seconds into the new charge, past its end, with time for the hit to land.
        Seconds(0.3f);
        EXPECT_EQ(shots, 1);
        EXPECT_FLOAT_EQ(Lost(dummy), 10.0f);
    }
};

TEST_F(ChargingAttacks, TheBowDrawsForTheIntervalPullsBackHalfASecondSoonerAndRecoversInATenth) {
    TestHealth& dummy = Dummy("Dummy", {0, 1, 8});
    Gun<BowAttack> bow = MakeChargingGun<BowAttack>();
    UntilCharging(*bow.Fire);

    Seconds(1.0f);
    ProjectileHitControllerDelayedBullets* arrow = bow.Charge->CurrentProjectile();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetTransform().Parent(), &bow.Object->GetTransform());
    // The tension value falls from RELAXED towards DRAWN, so a value strictly between them means
    // the string is partway drawn.
    EXPECT_GT(bow.Charge->StringTension(), BowAttack::DRAWN);
    EXPECT_LT(bow.Charge->StringTension(), BowAttack::RELAXED);
    // At 1.6 seconds the pull, which ends at 1.5, is complete, while the shot is still 0.4 seconds
    // away.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(arrow->GetTransform().LocalPosition().z, MOVE_POS_Z);
    Seconds(0.3f);
    EXPECT_EQ(bow.Charge->CurrentProjectile(), arrow);
    EXPECT_EQ(shots, 0);

    // Switching the controller off does not cancel the running charge; it only keeps a new one
    // from following, which would disturb the recovery checks.
    bow.Fire->SetActive(false);
    // 1.9 + 0.16 = 2.06 seconds: the arrow has gone, but the tenth of a second of recovery still
    // counts as charging. The next wait reaches 2.16 and passes its end.
    Seconds(0.16f);
    EXPECT_EQ(bow.Charge->CurrentProjectile(), nullptr);
    EXPECT_EQ(arrow->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(arrow->IsReleased());
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(bow.Fire->IsCharging);
    Seconds(0.1f);
    EXPECT_FALSE(bow.Fire->IsCharging);
    EXPECT_FLOAT_EQ(bow.Charge->StringTension(), BowAttack::RELAXED);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Lost(dummy), 10.0f);
}

TEST_F(ChargingAttacks, ADrawEndingWithoutTargetOrArrowFiresNothingAndOnlyRestsTheBow) {
    enum class Loss { Target, Arrow };
    for (Loss loss : {Loss::Target, Loss::Arrow}) {
        SCOPED_TRACE(static_cast<int>(loss));
        shots = 0;
        TestHealth& dummy = Dummy("Dummy", {0, 1, 8});
        Gun<BowAttack> bow = MakeChargingGun<BowAttack>();
        UntilCharging(*bow.Fire);
        Seconds(1.0f);
        bow.Fire->SetActive(false);
        // The target is moved far out of reach, or the arrow is returned to the pool while the bow
        // still holds it.
        if (loss == Loss::Target)
            dummy.GetTransform().SetPosition({0, 1, 100});
        else
            world.Pool().Return(*bow.Charge->CurrentProjectile());
        // Reaches 2.2 seconds, past both the charge and the recovery.
        Seconds(1.2f);
        EXPECT_EQ(shots, 0);
        EXPECT_FALSE(bow.Fire->IsCharging);
        EXPECT_FLOAT_EQ(bow.Charge->StringTension(), BowAttack::RELAXED);
        EXPECT_TRUE(AllHeldBack());
        EXPECT_FLOAT_EQ(Lost(dummy), 0.0f);
        // Clears this case's bow and dummy so that the next case meets only its own.
        world.Destroy(*bow.Object);
        world.Destroy(dummy.GetGameObject());
        Frames(1);
    }
}

TEST_F(ChargingAttacks, AHiddenBowNeverLoosesItsDrawAndShowingItAgainPutsTheArrowBack) {
    HideMidChargeThenShow<BowAttack>();
}

TEST_F(ChargingAttacks, TheChargeGunBlastsEverythingInReachNotItsTarget) {
    TestHealth& near = Dummy("Near", {0, 1, 2});
    TestHealth& far = Dummy("Far", {0, 1, 8});
    Gun<ChargedAttack> gun = MakeChargingGun<ChargedAttack>();
    UntilCharging(*gun.Fire);

    Seconds(1.6f);
    ProjectileHitControllerDelayedBullets* ball = gun.Charge->CurrentProjectile();
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 1.0f);
    Seconds(0.3f);
    // The claw must be past 0.8 * 60 = 48 by 1.9 seconds, shortly before the blast.
    EXPECT_GT(ClawZ(*gun.Charge), 0.8f * CLAW_OPEN_Z);
    EXPECT_FLOAT_EQ(Lost(near), 0.0f);

    gun.Fire->SetActive(false);
    Seconds(0.16f);
    // Near, 2 away, lies within the hit radius of 3; Far, 8 away, does not.
    EXPECT_FLOAT_EQ(Lost(near), 10.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(AllHeldBack());
    // The ball was returned to the pool, not destroyed, so the pointer is still usable; its scale
    // is back at zero for the next charge.
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 0.0f);
    Seconds(0.1f);
    EXPECT_FALSE(gun.Fire->IsCharging);
    EXPECT_NEAR(ClawZ(*gun.Charge), 0.0f, 0.01f);
}

TEST_F(ChargingAttacks, TheChargeGunWithNobodyInReachStillFiresAndHurtsNoOne) {
    // Far stands 8 away, outside the hit radius of 3, so the blast at 2 seconds finds nobody.
    TestHealth& far = Dummy("Far", {0, 1, 8});
    Gun<ChargedAttack> gun = MakeChargingGun<ChargedAttack>();
    UntilCharging(*gun.Fire);
    gun.Fire->SetActive(false);
    Seconds(2.2f);
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
    EXPECT_FALSE(gun.Fire->IsCharging);
}

TEST_F(ChargingAttacks, AHiddenChargeGunNeverBlastsAndShowingItAgainClosesTheClaws) {
    HideMidChargeThenShow<ChargedAttack>();
}

}  // namespace
}  // namespace halvorn
