/*
 * Checks which weapon a WeaponSelector equips, what it tells the player's animation and how it
 * passes firing on. MakePlayer prepares the save key, builds an inactive player with its guns as
 * children, fills in the selector and only then activates it; each test runs frames before it
 * looks at the result. The outcome is read from the two shared references, the save, the log and
 * the guns, which all use one WeaponSo and so are told apart by pointer.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/UpgradableSoRef.h"
#include "game/weapons/WeaponSelector.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

class WeaponSelection : public testing::WeaponScene {
protected:
    static constexpr int WEAPON_COUNT = 3;

    UpgradableSoRef& selected = *world.Assets().Create<UpgradableSoRef>("weapons/Selected");
    UpgradableSoRef& validated = *world.Assets().Create<UpgradableSoRef>("weapons/Validated");
    UpgradableSo& outsider = *world.Assets().Create<UpgradableSo>("upgrades/NotHeld");
    std::vector<UpgradableSo*> tracks;
    std::vector<Gun> guns;
    // Counts on across calls, so asset paths stay distinct when one test makes several players:
    // the first gets Weapon0_1 to Weapon2_3, the next starts at Weapon0_4.
    int _made = 0;

    // The player with three weapons; the second is the default unless told otherwise.
    WeaponSelector& MakePlayer(std::optional<int32_t> saved, UpgradableSo* defaultWeapon = nullptr,
                               int weaponCount = WEAPON_COUNT) {
        tracks.clear();
        guns.clear();
        // A save left by an earlier call would otherwise pass for this one's; an empty `saved` has
        // to mean no key at all.
        world.Save().DeleteKey(WeaponSelector::SAVE_KEY);
        if (saved) world.Save().SetInt(WeaponSelector::SAVE_KEY, *saved);
        GameObject& player = Make("Player");
        player.SetActive(false);
        auto& selector = player.AddComponent<WeaponSelector>();
        for (int i = 0; i < weaponCount; ++i) {
            tracks.push_back(world.Assets().Create<UpgradableSo>("upgrades/Weapon" + std::to_string(i) + "_" +
                                                                 std::to_string(++_made)));
            guns.push_back(MakeGun({0, 1, 0}));
            guns.back().Object->GetTransform().SetParent(&player.GetTransform());
            // MakeGun leaves the fire controller on. Off here, a flag that is true later shows
            // that the selector set it.
            guns.back().Fire->SetActive(false);
            selector.Weapons.push_back({tracks.back(), guns.back().Object->Handle()});
        }
        selector.CurrentlySelectedWeapon = &selected;
        selector.LatestValidatedWeapon = &validated;
        selector.DefaultWeapon =
            defaultWeapon != nullptr ? defaultWeapon : (weaponCount > 1 ? tracks[1] : nullptr);
        player.SetActive(true);
        return selector;
    }
};

TEST_F(WeaponSelection, TheSavedWeaponIsEquippedAndABadIndexFallsBackToTheDefaultThenTheFirst) {
    struct Case {
        const char* Name;
        std::optional<int32_t> Saved;
        bool DefaultHeld;
        int Equipped;
    };
    // With three weapons the valid indices are 0 to 2, so 3 is the first one past the end. A bad
    // index goes to the default, tracks[1]; with the outsider as default that fails too, and 7
    // ends at weapon 0.
    for (const Case& c :
         {Case{"nothing saved", std::nullopt, true, 1}, Case{"saved 2", 2, true, 2},
          Case{"saved 0", 0, true, 0}, Case{"negative", -1, true, 1}, Case{"past the end", 3, true, 1},
          Case{"past the end, default not held", 7, false, 0}}) {
        SCOPED_TRACE(c.Name);
        LogCapture log;
        WeaponSelector& selector = MakePlayer(c.Saved, c.DefaultHeld ? nullptr : &outsider);
        Frames();
        EXPECT_EQ(validated.Value(), tracks[static_cast<size_t>(c.Equipped)]);
        EXPECT_EQ(selected.Value(), tracks[static_cast<size_t>(c.Equipped)]);
        for (int i = 0; i < WEAPON_COUNT; ++i)
            EXPECT_EQ(guns[static_cast<size_t>(i)].Object->ActiveSelf(), i == c.Equipped);
        EXPECT_EQ(selector.ActiveWeaponCore(), guns[static_cast<size_t>(c.Equipped)].Weapon);
        // The index really equipped is written back, so a saved 3 becomes 1. -100 matches no
        // expected index.
        EXPECT_EQ(world.Save().GetInt(WeaponSelector::SAVE_KEY, -100), c.Equipped);
        // Having nothing saved is no error: the log entry is expected just for a stored value
        // outside 0 to 2.
        const bool badIndex = c.Saved && (*c.Saved < 0 || *c.Saved >= WEAPON_COUNT);
        EXPECT_EQ(log.Contains("LAST_ACTIVE_WEAPON"), badIndex);
        world.Destroy(selector.GetGameObject());
        Frames();
    }
}

TEST_F(WeaponSelection, WithNoWeaponsThePlayerHoldsNoneAndSaysSo) {
    LogCapture log;
    WeaponSelector& selector = MakePlayer(2, nullptr, 0);
    Frames();
    selector.SetActiveCurrentWeapon(true);
    EXPECT_EQ(selector.ActiveWeaponCore(), nullptr);
    EXPECT_EQ(selector.CurrentTarget(), nullptr);
    EXPECT_EQ(selector.ActiveWeaponNumber(), IPlayerWeaponSource::NO_WEAPON);
    EXPECT_EQ(selector.ActiveWeaponAnimation(), nullptr);
    EXPECT_TRUE(log.Contains("no Weapons"));
}

TEST_F(WeaponSelection, ThePlayersAnimationReadsTheActiveWeaponsNumberAndPoseSet) {
    auto& poses = *world.Assets().Create<AnimatorController>("anim/RiflePoses");
    data.ID = 4;
    data.AnimationController = &poses;
    WeaponSelector& selector = MakePlayer(2);
    Frames();
    selector.SetActiveCurrentWeapon(true);
    // All three guns share `data`, so the number and poses alone would not show which one is
    // active.
    ASSERT_EQ(selector.ActiveWeaponCore(), guns[2].Weapon);
    EXPECT_EQ(selector.ActiveWeaponNumber(), 4);
    EXPECT_EQ(selector.ActiveWeaponAnimation(), &poses);
}

TEST_F(WeaponSelection, FiringIsSwitchedOnTheActiveWeaponOnlyAndEachChangeIsAnnouncedOnce) {
    WeaponSelector& selector = MakePlayer(0);
    std::vector<bool> announced;
    selector.OnActivityChanged.Subscribe([&](bool on) { announced.push_back(on); });
    Frames();
    selector.SetActiveCurrentWeapon(true);
    selector.SetActiveCurrentWeapon(true);
    EXPECT_TRUE(guns[0].Fire->IsActive);

    // A weapon equipped while firing is on keeps its own flag.
    selected.SetValue(tracks[2]);
    selector.ActivateCurrentlySelectedWeapon();
    EXPECT_EQ(selector.ActiveWeaponCore(), guns[2].Weapon);
    EXPECT_FALSE(guns[2].Fire->IsActive);

    // Deactivating the player switches firing off, which is the second announcement. It reaches
    // the active weapon only: gun 0, switched on earlier and since replaced, keeps its true flag.
    selector.GetGameObject().SetActive(false);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_FALSE(guns[2].Fire->IsActive);
    EXPECT_TRUE(guns[0].Fire->IsActive);
}

TEST_F(WeaponSelection, ThePlayerTurnsToTheActiveWeaponsTarget) {
    // Four units along +Z from the guns, within the range of 20 set by Tune and on the layer their
    // selectors look at.
    testing::TestHealth& dummy = Dummy("Dummy", {0, 1, 4});
    WeaponSelector& selector = MakePlayer(1);
    Frames(2);
    EXPECT_EQ(selector.CurrentTarget(), &dummy.GetTransform());
}

}  // namespace
}  // namespace halvorn
