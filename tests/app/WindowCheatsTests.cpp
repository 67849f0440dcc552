/*
 * Works the development cheats through DevCommands and checks what they change in the world. The
 * fixture registers the cheats in a world that has the player's weapons; the tests then read a
 * section's labels, press or set a command and look at the weapon, asset, tuning value or wallet
 * behind it. Several tests pick a button by its position, so the order of the commands within a
 * section matters. Without HALVORN_DEV_FEATURES there are no tests here at all.
 */
#include <gtest/gtest.h>

#if HALVORN_DEV_FEATURES

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/devui/DevCommands.h"
#include "game/devtools/DevCheats.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/BoolRef.h"
#include "game/services/RemoteManager.h"
#include "tests/game/weapons/PlayerWeaponsScene.h"

namespace halvorn {
namespace {

// Walks from the node up through its parents and compares addresses, so a node counts as within
// itself. A root has no parent, which ends the walk.
bool IsWithin(const Transform& node, const Transform& root) {
    for (const Transform* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

// The cheats panel of the window run over the game's player with its weapons, as the content builds it.
class WindowCheats : public testing::PlayerWeaponsScene {
protected:
    // The command module has to exist before the cheats can be added to it. One frame then passes
    // before a test reads the labels, as it also does after the selector is destroyed.
    WindowCheats() {
        commands = &world->AddModule<DevCommands>();
        DevCheats::AddTo(*world, *commands);
        Frames(1);
    }

    // Keeps the order of Commands(), which lets a test pair button i with weapon i. The labels are
    // copies, so they stay usable when the commands change later. An unknown section gives an
    // empty list.
    std::vector<std::string> LabelsOf(std::string_view section) const {
        std::vector<std::string> labels;
        for (const DevCommand& command : commands->Commands()) {
            if (command.Section == section) labels.push_back(command.Label);
        }
        return labels;
    }

    DevCommands* commands = nullptr;
};

TEST_F(WindowCheats, EachWeaponOfThePlayerIsEquippedByItsOwnButton) {
    const std::vector<std::string> buttons = LabelsOf(DevCheats::WEAPONS);
    ASSERT_EQ(buttons.size(), 14u);
    // The loop below uses one index for both lists, so they must be equally long.
    ASSERT_EQ(buttons.size(), selector->Weapons.size());
    // The labels count from one while the list counts from zero: the button at index 1 starts with
    // "2. ".
    EXPECT_EQ(buttons[1].substr(0, 3), "2. ");
    // Backwards, so that no weapon is already in the hand when its button is pressed.
    for (size_t i = buttons.size(); i-- > 0;) {
        SCOPED_TRACE(buttons[i]);
        ASSERT_TRUE(commands->Press(DevCheats::WEAPONS, buttons[i]));
        Frames(1);
        const PlayerWeapon* held = selector->ActiveWeaponCore();
        ASSERT_NE(held, nullptr);
        const GameObject* model = selector->Weapons[i].WeaponModel.Get();
        ASSERT_NE(model, nullptr);
        // The weapon component may sit on the model itself or somewhere below it, so ancestry is
        // checked and not equality.
        EXPECT_TRUE(IsWithin(held->GetTransform(), model->GetTransform()));
        EXPECT_TRUE(model->ActiveInHierarchy());
    }

    // The buttons belong to that selector: with it gone they go, with a new one they come back.
    world->Destroy(selector->GetGameObject());
    // The buttons are looked at a frame after the destruction, not straight after the call.
    Frames(1);
    EXPECT_TRUE(LabelsOf(DevCheats::WEAPONS).empty());
}

TEST_F(WindowCheats, TheSwitchesTurnTheContentsCheatValuesOnAndOff) {
    struct Case {
        const char* Label;
        const char* Asset;
    };
    for (const Case& cheat :
         {Case{"Immortal", "cheats/ImmortalCheat"}, Case{"Damage x1000", "cheats/DamageCheat"},
          Case{"Enemies ignore the player", "cheats/EnemyDontFollowPlayer"}}) {
        SCOPED_TRACE(cheat.Label);
        BoolRef* value = world->Assets().Find<BoolRef>(cheat.Asset);
        ASSERT_NE(value, nullptr);
        // On comes before off, so both directions are seen and the cheat is off again before the
        // next one is tried.
        for (bool on : {true, false}) {
            ASSERT_TRUE(commands->SetToggle(DevCheats::CHEATS, cheat.Label, on));
            EXPECT_EQ(value->Value(), on);
            // The asset and the switch are read separately: a switch that showed its own stored
            // state could differ from the value it stands for.
            EXPECT_EQ(commands->Find(DevCheats::CHEATS, cheat.Label)->ReadToggle(), on);
        }
    }
    ASSERT_TRUE(commands->SetValue(DevCheats::CHEATS, "Game speed", 3.0f));
    EXPECT_EQ(world->GetTime().TimeScale(), 3.0f);
    world->GetTime().SetTimeScale(1.0f);
}

TEST_F(WindowCheats, TheRemoteTuningIsListedFromItsTableAndItsFlagsSwitchTheWorldsValues) {
    const std::vector<std::string> listed = LabelsOf(DevCheats::REMOTE);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back(), DevCheats::LOG_REMOTE);
    EXPECT_EQ(listed.size(), 12u);  // the eleven flags and the log button
    // A reference to the world's own tuning, so what the switches change shows up here without
    // asking again.
    RemoteTuning& tuning = RemoteManager::Of(*world);
    // Ends on true, which the last log check of this test relies on.
    for (bool on : {false, true}) {
        ASSERT_TRUE(commands->SetToggle(DevCheats::REMOTE, "IS_DUNGEON_ACTIVE", on));
        EXPECT_EQ(tuning.IsDungeonsActive, on);
    }

    // Set directly on the tuning after the commands were made, so the log lines prove that the
    // button reads the values at the moment of the press. The list {3, 1} is expected as "3,1",
    // with no space.
    tuning.BanknoteValue = 9;
    tuning.PowerUpOrderList = {3, 1};
    // Started just before the press, so the number of captured lines can be compared with the
    // number of tuning entries.
    LogCapture log;
    ASSERT_TRUE(commands->Press(DevCheats::REMOTE, DevCheats::LOG_REMOTE));
    EXPECT_EQ(log.Entries().size(), tuning.Entries().size());
    EXPECT_TRUE(log.Contains("BANKNOTE_VALUE = 9 (the money one banknote is worth)"));
    EXPECT_TRUE(log.Contains("POWER_UP_ORDER = 3,1 (the order in which the power-ups come)"));
    EXPECT_TRUE(log.Contains("IS_DUNGEON_ACTIVE = true"));
}

TEST_F(WindowCheats, TheWalletButtonsFillTheWalletOfTheirResource) {
    // Made switched off, so that the wallets know their resource when they are created.
    GameObject& inventory = world->CreateObject("PlayerInventory");
    inventory.SetActive(false);
    InventoryElement& money =
        world->CreateObject("Money", &inventory.GetTransform()).AddComponent<InventoryElement>();
    money.Data = world->Assets().Find<ResourceSo>("economy/Money");
    InventoryElement& gems =
        world->CreateObject("Gem", &inventory.GetTransform()).AddComponent<InventoryElement>();
    gems.Data = world->Assets().Find<ResourceSo>("economy/Gem");
    inventory.SetActive(true);
    Frames(1);

    const std::vector<std::string> buttons = LabelsOf(DevCheats::WALLET);
    // By position, button 0 fills the money, button 1 fills the gems and button 2 gives money on
    // top.
    ASSERT_EQ(buttons.size(), 3u);
    ASSERT_TRUE(commands->Press(DevCheats::WALLET, buttons[0]));
    EXPECT_EQ(money.CountInInventory(), DevCheats::MONEY_AMOUNT);
    EXPECT_EQ(gems.CountInInventory(), 0);
    ASSERT_TRUE(commands->Press(DevCheats::WALLET, buttons[2]));
    // The gift adds to what is there, so the expected sum holds only because button 0 was pressed
    // first.
    EXPECT_EQ(money.CountInInventory(), DevCheats::MONEY_AMOUNT + DevCheats::MONEY_GIFT);
    ASSERT_TRUE(commands->Press(DevCheats::WALLET, buttons[1]));
    EXPECT_EQ(gems.CountInInventory(), DevCheats::GEM_AMOUNT);
}

}  // namespace
}  // namespace halvorn

#endif
