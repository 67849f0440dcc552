/*
 * Holds the shipped weapon content to a table of expected numbers and types. One test loads the
 * whole content folder and wants an empty report. The other two walk the table row by row: first
 * against the weapon assets and their upgrade tracks, then against the models in the player's
 * selector. The table's order matters, because the selector test matches row and slot by index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentValidator.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/UpgradableSo.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponTargetSelector.h"
#include "tests/game/weapons/PlayerWeaponsScene.h"

namespace halvorn {
namespace {

TEST(WeaponContent, TheWholeContentFolderLoadsWithoutASingleReport) {
    TypeRegistry registry;
    RegisterGameTypes(registry);
    // The registry has to be filled first, since the content is checked against the types it
    // knows.
    const ContentReport report = ValidateContent(testing::GameContent(), registry);
    EXPECT_TRUE(report.Empty()) << report.ToString();
}

// The numbers of each player weapon as the balance sheet has them, in the selector's menu order.
struct WeaponNumbers {
    // Asset name under "weapons/", also used to label failures.
    const char* File;
    // Save key of the upgrade track, not of the weapon asset.
    const char* SaveKey;
    int32_t Id;
    // The interval follows from this as 60 divided by it: 90 shots a minute give 0.6667 s.
    float ShotsPerMinute;
    float Interval;  // seconds
    float Spread;    // radians
    int32_t Count;
    // True when the weapon has a projectile template. The melee, flame and chainsaw rows have
    // none.
    bool Throws;
    // This and the next field are registered type names, compared as text with the component's
    // concrete type.
    const char* Attack;
    const char* FireController;
};

// Rows follow the selector's slots, not the ids: Grenade with id 5 comes before Minigun with id 4.
// A new weapon needs its row at the same place as its slot.
const std::vector<WeaponNumbers> WEAPONS = {
    {"Pistol", "WPN_PISTOL", 0, 120, 0.5f, 0.02f, 1, true, "ProjectileAttack", "PlayerFireRateController"},
    {"Shotgun", "WPN_SHOTGUN", 1, 60, 1.0f, 0.12f, 5, true, "ProjectileAttack", "PlayerFireRateController"},
    {"Smg", "WPN_SMG", 2, 480, 0.125f, 0.08f, 1, true, "ProjectileAttack", "PlayerFireRateController"},
    {"Rifle", "WPN_RIFLE", 3, 90, 0.6666667f, 0.01f, 1, true, "ProjectileAttack", "PlayerFireRateController"},
    {"Grenade", "WPN_GRENADE", 5, 40, 1.5f, 0.0f, 1, true, "ProjectileAttack", "PlayerFireRateController"},
    {"Minigun", "WPN_MINIGUN", 4, 900, 0.0666667f, 0.1f, 1, true, "ProjectileAttack",
     "PlayerFireRateController"},
    {"Katana", "WPN_KATANA", 6, 60, 1.0f, 0.0f, 1, false, "MeleeAttack", "MeleeFireController"},
    {"FlameThrower", "WPN_FLAME_THROWER", 7, 240, 0.25f, 0.0f, 1, false, "ContinuousAttack",
     "ContinuousFireController"},
    {"SoundBlaster", "WPN_SOUND_BLASTER", 8, 50, 1.2f, 0.0f, 1, true, "ProjectileAttack",
     "PlayerFireRateController"},
    {"TeslaGun", "WPN_TESLA_GUN", 9, 75, 0.8f, 0.0f, 1, true, "ProjectileWithTargetAttack",
     "PlayerFireRateController"},
    {"ChargeGun", "WPN_CHARGE_GUN", 10, 30, 2.0f, 0.0f, 1, true, "ChargedAttack", "ChargedFireController"},
    {"Crossbow", "WPN_CROSSBOW", 11, 40, 1.5f, 0.01f, 1, true, "BowAttack", "ChargedFireController"},
    {"Chainsaw", "WPN_CHAINSAW", 12, 300, 0.2f, 0.0f, 1, false, "ChainsawAttack", "PlayerFireRateController"},
    {"Shuriken", "WPN_SHURIKEN", 13, 120, 0.5f, 0.05f, 3, true, "ShurikenAttack", "ShurikenFireController"},
};

class PlayerWeaponContent : public testing::PlayerWeaponsScene {};

TEST_F(PlayerWeaponContent, EachWeaponHasTheNumbersOfTheBalanceSheet) {
    for (const WeaponNumbers& expected : WEAPONS) {
        SCOPED_TRACE(expected.File);
        const auto* weapon = world->Assets().Find<WeaponSo>(std::string("weapons/") + expected.File);
        // A failed assertion ends the whole test, so the weapons after this one go unchecked until
        // it is mended.
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->ID, expected.Id);
        EXPECT_FLOAT_EQ(weapon->FireRate, expected.ShotsPerMinute);
        // The table holds rounded decimals such as 0.0666667 for 900 shots a minute, so a small
        // tolerance is needed.
        EXPECT_NEAR(weapon->FireInterval(), expected.Interval, 1e-5f);
        EXPECT_FLOAT_EQ(weapon->SpreadAngle, expected.Spread);
        EXPECT_EQ(weapon->ProjectileCount, expected.Count);
        EXPECT_EQ(weapon->ProjectileTemplate != nullptr, expected.Throws);
        // The flag and the template are separate fields in the asset, so both are checked against
        // the same column to keep them in step.
        EXPECT_EQ(weapon->HaveProjectile, expected.Throws);
        // Exact equality: the mask must hold the Enemy layer and no other.
        EXPECT_EQ(weapon->HitLayers, 1u << *settings.FindLayer("Enemy"));
        ASSERT_NE(weapon->AnimationController, nullptr);
        const auto& parameters = weapon->AnimationController->Parameters;
        // Looks for the parameter by name only; its type and position in the list are left open.
        EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(), [](const AnimatorParameter& parameter) {
            return parameter.Name == "Weapon";
        }));
        const UpgradableSo* track = weapon->WeaponUpgradable;
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->UniqueSaveKey, expected.SaveKey);
        EXPECT_EQ(track->MaximumLevel, 5);
        // A charged weapon whose interval were 0.5 s or less would have no time to draw or grow.
        if (std::string(expected.FireController) == "ChargedFireController") {
            // Applies to ChargeGun at 2 s and Crossbow at 1.5 s.
            EXPECT_GT(weapon->FireInterval(), 0.5f);
        }
    }
}

TEST_F(PlayerWeaponContent, TheSelectorHoldsTheFourteenWeaponsEachBuiltFromItsOwnTrack) {
    // The loop below uses one index for both lists, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(selector->Weapons.size(), WEAPONS.size());
    // The default is named by its upgrade track, not by its weapon asset.
    EXPECT_EQ(selector->DefaultWeapon, world->Assets().Find<UpgradableSo>("upgrades/weapons/Pistol"));
    for (size_t i = 0; i < WEAPONS.size(); ++i) {
        SCOPED_TRACE(WEAPONS[i].File);
        const WeaponModelCouple& couple = selector->Weapons[i];
        GameObject* model = couple.WeaponModel.Get();
        ASSERT_NE(model, nullptr);
        const auto* weapon = model->GetComponent<PlayerWeapon>();
        ASSERT_NE(weapon, nullptr);
        ASSERT_NE(weapon->WeaponData, nullptr);
        // Compares addresses, so the model must use the very asset the library holds; an equal
        // copy would fail.
        EXPECT_EQ(weapon->WeaponData,
                  world->Assets().Find<WeaponSo>(std::string("weapons/") + WEAPONS[i].File));
        // The couple's WeaponData is an upgrade track, despite sharing its name with the weapon's
        // own data field. If the two tracks differed, buying an upgrade in the menu would not
        // raise this model's damage.
        EXPECT_EQ(couple.WeaponData, weapon->WeaponData->WeaponUpgradable)
            << "menu identity and damage track";
        // Fetched through the base types, so a wrong kind of attack or controller is still found
        // here and then reported by name below.
        const auto* attack = model->GetComponent<WeaponAttackCore>();
        const auto* fire = model->GetComponent<FireControllerCore>();
        ASSERT_NE(attack, nullptr);
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(registry.TypeOf(*attack)->Name(), WEAPONS[i].Attack);
        EXPECT_EQ(registry.TypeOf(*fire)->Name(), WEAPONS[i].FireController);
        // True for slot 0 alone; two active models would mean two weapons in hand.
        EXPECT_EQ(model->ActiveSelf(), i == 0) << "a new game holds the pistol, and only the pistol";
    }
}

}  // namespace
}  // namespace halvorn
