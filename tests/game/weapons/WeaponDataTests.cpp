/*
 * Checks how weapon data turns an upgrade track into damage and damage per second. The track gives
 * a value for its level, the player's multiplier scales it, and the result is cut to a whole
 * number within the int range. The last test goes through a live gun, which keeps the data up to
 * date while it is enabled.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/economy/UpgradableSo.h"
#include "game/services/RemoteManager.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

class WeaponData : public testing::WeaponScene {
protected:
    UpgradableSo& track = *world.Assets().Create<UpgradableSo>("upgrades/Rifle");

    // Levels count from 1, so level 3 of {1, 2, 12.9} gives 12.9. The level is set before the
    // track is attached to the weapon.
    void UseTrack(std::vector<double> values, int32_t level) {
        track.ValueDetails.UseType = IncrementType::ManualEntry;
        track.ValueDetails.ManualValues = std::move(values);
        track.SetLevel(level);
        data.WeaponUpgradable = &track;
    }
};

TEST_F(WeaponData, DamageIsTheTrackValueTimesThePlayerFactorTruncatedAndHeldInTheIntRange) {
    struct Case {
        double Value;
        float Multiplier;
        int32_t Damage;
    };
    // 12.9 times 1.5 is 19.35, cut to 19. -12.9 becomes -12, so the cut goes toward zero, not
    // down. The two cheat cases pass the int range and stop at its ends.
    for (const Case& c :
         {Case{12.9, 1.5f, 19}, Case{-12.9, 1.0f, -12}, Case{7.0, 0.5f, 3},
          Case{5e6, RemoteManager::CHEAT_DAMAGE_MULTIPLIER, std::numeric_limits<int32_t>::max()},
          Case{-5e6, RemoteManager::CHEAT_DAMAGE_MULTIPLIER, std::numeric_limits<int32_t>::min()}}) {
        SCOPED_TRACE(c.Value);
        UseTrack({1.0, 2.0, c.Value}, 3);
        RemoteManager::Of(world).PlayerDamageMultiplier = c.Multiplier;
        data.UpdateWeaponData(world);
        EXPECT_EQ(data.Damage, c.Damage);
    }
}

TEST_F(WeaponData, WithoutATrackTheEditedDamageStays) {
    data.Damage = 42;
    RemoteManager::Of(world).PlayerDamageMultiplier = 3.0f;
    data.UpdateWeaponData(world);
    // The player's factor is skipped as well; otherwise this would be 126.
    EXPECT_EQ(data.Damage, 42);
}

TEST_F(WeaponData, DamagePerSecond) {
    struct Case {
        const char* Name;
        bool HasTemplate;
        float FireRate;
        int32_t Damage;
        int32_t Count;
        float Dps;
    };
    // Damage times count times shots per second: 10 x 3 x 2 = 60. Doubling the largest int stops
    // at that int instead of wrapping, and a rate of zero or less gives 0.
    for (const Case& c :
         {Case{"three per shot, two shots a second", true, 120, 10, 3, 60},
          Case{"no projectile template", false, 120, 10, 3, WeaponSo::NO_PROJECTILE_DPS},
          Case{"a rate of zero", true, 0, 10, 1, 0}, Case{"a negative rate", true, -60, 10, 1, 0},
          Case{"a product past the int range", true, 60, std::numeric_limits<int32_t>::max(), 2,
               static_cast<float>(std::numeric_limits<int32_t>::max())}}) {
        SCOPED_TRACE(c.Name);
        data.ProjectileTemplate = c.HasTemplate ? &bullet : nullptr;
        data.FireRate = c.FireRate;
        data.Damage = c.Damage;
        data.ProjectileCount = c.Count;
        EXPECT_FLOAT_EQ(data.DamagePerSecond(), c.Dps);
    }
}

TEST_F(WeaponData, AnEnabledWeaponFollowsEveryUpgradeAndADisabledOneDoesNot) {
    UseTrack({10, 20, 30, 40}, 1);
    Gun gun = MakeGun({0, 1, 0});
    // Making the gun is enough to load level 1; no explicit update is called in this test.
    EXPECT_EQ(data.Damage, 10);
    track.SetLevel(2);
    EXPECT_EQ(data.Damage, 20);
    gun.Object->SetActive(false);
    // The disabled gun misses this change, so the damage stays at level 2's value until it is
    // enabled again and reads the current level.
    track.SetLevel(3);
    EXPECT_EQ(data.Damage, 20);
    gun.Object->SetActive(true);
    EXPECT_EQ(data.Damage, 30);
}

}  // namespace
}  // namespace halvorn
