/*
 * Checks the upgrade shop as content describes it: type names and operations are looked up in the
 * registry, then a small scene built from JSON is played through one purchase. Assets and a row
 * template are loaded first, the scene that refers to them second. The test then calls the area's
 * trigger methods directly, which makes the panel build a row for the listed upgrade. Pressing the
 * row's button moves money out of the wallet, and the button's response list raises the level and
 * refreshes the value text. Leaving the area hides the panel and removes the row.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/RegisterGameTypes.h"
#include "game/contact/PlayerCollider.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/upgrades/UpgradePopupArea.h"
#include "game/economy/upgrades/UpgradePopupController.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

class UpgradeContent : public testing::ContentSceneTest {
protected:
    // The types are registered in the constructor, before a test body runs, because the JSON names
    // components such as "BuyButton" as plain strings.
    UpgradeContent() : ContentSceneTest("scenes/Shop.json") { RegisterGameTypes(registry); }
};

TEST_F(UpgradeContent, KnowsEveryUpgradeTypeAndItsOperations) {
    // Each entry pairs a component name with the operations content may call on it. A second
    // string is the argument type, so SetAmount takes an int, while Close takes nothing.
    const testing::TypeOperations components = {
        {"BuyButton", {{"SetAmount", "int"}}},
        {"UpgradePopupArea", {}},
        {"UpgradePopupController", {{"Close"}}},
        {"UpgradeableRowUI", {{"BuySuccessful"}}},
        {"UpgradeDataContainerSetter", {}},
        {"UpgradeUiElementNameText", {{"OnLevelChanged"}}},
        {"UpgUiElementIcon", {{"OnLevelChanged"}}},
        {"UpgUiElementLockText", {{"OnLevelChanged"}}},
        {"UpgUiElementValueText", {{"OnLevelChanged"}}},
        {"DataLoadManager", {}},
        {"DataSaveDeleter", {{"DeleteSave"}}},
        {"LevelManager", {}},
    };
    // A fatal failure inside a helper only leaves that helper. The macro makes it end this test as
    // well, before the abstract type is checked.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(registry, components));
    testing::ExpectAbstractComponents(registry, {{"UpgradeUiElement", {}}});
}

// A panel as the base scene has it: the wallet, an upgrade area, and the hidden panel whose rows come
// from a template; buying through the row's button, as a player would.
TEST_F(UpgradeContent, APanelFromContentSellsTheUpgradesOfItsArea) {
    // References leave out the root folder and the extension, so "asset:economy/Money" means
    // data/economy/Money.json and "template:ui/Row" means templates/ui/Row.json. In the row, the
    // button's response list runs BuySuccessful on the row before OnLevelChanged on the value
    // text, so the text is refreshed after the level has risen.
    LoadLibrary({{"data/economy/Money.json", R"({"type": "ResourceSo", "fields": {"SaveKey": "Money"}})"},
                 {"data/base/Level.json", R"({"type": "IntRef", "fields": {"Value": 1}})"},
                 {"data/upgrades/MoveSpeed.json", R"({"type": "UpgradableSo", "fields": {
             "ResourceType": "asset:economy/Money", "UniqueSaveKey": "MoveSpeed", "Name": "Move speed",
             "Icon": "icons/Boot", "MaximumLevel": 3, "CurrentGameLevel": "asset:base/Level",
             "CostDetails": {"UseType": "Linear", "BaseValueLinear": 20, "IncrementLinear": 10},
             "ValueDetails": {"UseType": "Linear", "BaseValueLinear": 4, "IncrementLinear": 0.5}}})"},
                 {"templates/ui/Row.json", R"({"id": "row", "name": "Row",
             "components": [{"type": "UpgradeableRowUI", "fields": {
                 "LockedState": "#locked", "UnlockedState": "#unlocked", "MaxedOutState": "#maxed",
                 "BuyWithMoneyButton": "#buy/BuyButton", "WatchAdButton": "#watchAd"}}],
             "children": [
                 {"id": "name", "name": "Name", "components": [{"type": "RichTextLabel"},
                     {"type": "UpgradeUiElementNameText"}]},
                 {"id": "icon", "name": "Icon", "components": [{"type": "Image"},
                     {"type": "UpgUiElementIcon"}]},
                 {"id": "value", "name": "Value", "components": [{"type": "RichTextLabel"},
                     {"type": "UpgUiElementValueText", "fields": {"Detail": {"Type": "Value", "Suffix": " m/s"}}}]},
                 {"id": "buy", "name": "Buy", "components": [{"type": "Button"}, {"type": "RichTextLabel"},
                     {"type": "BuyButton", "fields": {"CurrencyType": "asset:economy/Money",
                         "CostText": "#buy/RichTextLabel", "OnBuySuccessful": [
                             {"target": "#row/UpgradeableRowUI", "op": "BuySuccessful"},
                             {"target": "#value/UpgUiElementValueText", "op": "OnLevelChanged"}]}}]},
                 {"id": "watchAd", "name": "WatchAd", "components": [{"type": "Button"}]},
                 {"id": "locked", "name": "Locked"},
                 {"id": "unlocked", "name": "Unlocked"},
                 {"id": "maxed", "name": "Maxed"}]})"}});
    // The area's PopupType and the panel's MyType must be the same, or the panel ignores the
    // request. The panel starts inactive, with its close button inside it.
    Load(R"([
        {"id": "inventory", "name": "PlayerInventory", "components": [{"type": "PlayerInventory"}],
         "children": [{"id": "wallet", "name": "Money", "components": [
             {"type": "InventoryElement", "fields": {"Data": "asset:economy/Money"}}]}]},
        {"id": "area", "name": "SpeedArea", "components": [
            {"type": "BoxCollider", "fields": {"IsTrigger": true}},
            {"type": "UpgradePopupArea", "fields": {"UpgradeDataList": ["asset:upgrades/MoveSpeed"],
                                                    "PopupType": "PlayerUpgrades"}}]},
        {"id": "popup", "name": "PlayerUpgradePanel", "components": [
            {"type": "UpgradePopupController", "fields": {"Panel": "#panel", "RowsContainer": "#rows",
                "RowUiTemplate": "template:ui/Row", "MyType": "PlayerUpgrades"}}],
         "children": [{"id": "panel", "name": "Panel", "active": false, "children": [
             {"id": "rows", "name": "Rows"},
             {"id": "close", "name": "CloseButton", "components": [{"type": "Button"}]}]}]}
    ])");
    InventoryElement* wallet = Find<InventoryElement>("Money");
    ASSERT_NE(wallet, nullptr);
    // 45 pays the first price of 20 but leaves too little for the second one of 30.
    wallet->SetResource(45);
    GameObject& player = Make("Player");
    auto& playerBody = player.AddComponent<BoxCollider>();
    // The collider handed to the trigger methods counts as the player because its object also
    // carries this component.
    player.AddComponent<PlayerCollider>();
    auto* area = Find<UpgradePopupArea>("SpeedArea");
    ASSERT_NE(area, nullptr);
    Frames(1);

    area->OnTriggerEnter(playerBody);
    Seconds(0.6f);
    GameObject* row = world.FindObject("Row");
    ASSERT_NE(row, nullptr);
    // Reads the label anew on each call, so the same lambda serves before and after the purchase.
    auto text = [row](const char* part) {
        return row->GetTransform().Find(part)->GetGameObject().GetComponent<RichTextLabel>()->Text();
    };
    EXPECT_EQ(text("Name"), "Move speed");
    EXPECT_EQ(row->GetTransform().Find("Icon")->GetGameObject().GetComponent<Image>()->Sprite, "icons/Boot");
    EXPECT_EQ(text("Value"), "4 m/s");
    EXPECT_EQ(text("Buy"), "20");

    Button& buy = *row->GetTransform().Find("Buy")->GetGameObject().GetComponent<Button>();
    // Level 1 costs 20, so 45 - 20 leaves 25. Level 2 then costs 20 + 10 = 30 and has the value 4
    // + 0.5 = 4.5.
    ASSERT_TRUE(buy.Press());
    EXPECT_EQ(wallet->CountInInventory(), 25);
    UpgradableSo& speed = *Asset<UpgradableSo>("upgrades/MoveSpeed");
    EXPECT_EQ(speed.Level(), 2);
    EXPECT_EQ(text("Value"), "4.5 m/s");
    EXPECT_EQ(text("Buy"), "30");
    // A refused press must also leave the wallet as it was, which the next check confirms.
    EXPECT_FALSE(buy.Press()) << "25 does not pay 30";
    EXPECT_EQ(wallet->CountInInventory(), 25);

    area->OnTriggerExit(playerBody);
    Seconds(0.3f);
    EXPECT_FALSE(
        world.FindObject("PlayerUpgradePanel")->GetTransform().Find("Panel")->GetGameObject().ActiveSelf());
    // The row is gone after closing, so row, buy and the text lambda must not be used from here
    // on.
    EXPECT_EQ(world.FindObject("Row"), nullptr);
}

}  // namespace
}  // namespace halvorn
