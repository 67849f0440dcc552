/*
 * Gives upgrade tests a ready world with a money resource, a wallet holding it, a base level of 1
 * and a template for upgrade rows. Tests make upgrades with simple linear tables, instantiate rows
 * and read their parts by child name. A press on a row's button goes to its BuyButton, which calls
 * back into the same row to raise the level. The members depend on one another and are initialized
 * in the order of their declaration.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/IncrementalValue.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/upgrades/BuyButton.h"
#include "game/economy/upgrades/UpgUiElementValueText.h"
#include "game/economy/upgrades/UpgradeUiElementNameText.h"
#include "game/economy/upgrades/UpgradeableRowUI.h"
#include "game/framework/IntRef.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// A world with the player's money wallet, the base level, and upgrade rows built the way a panel's row
// template builds them: a level text, a name text, a buy button, an advert button and the three states.
class UpgradeTestWorld : public WorldTest {
protected:
    // Must stay declared before wallet, since MakeWallet stores its address while the members are
    // being initialized.
    ResourceSo& money = *world.Assets().Create<ResourceSo>("economy/Money");
    IntRef& baseLevel = *world.Assets().Create<IntRef>("base/Level");
    InventoryElement& wallet = MakeWallet();
    ObjectTemplate& rowTemplate = MakeRowTemplate();

    // Runs after all member initializers, so the base level asset exists by now. Upgrades made
    // later point to the same asset and see later changes to it.
    UpgradeTestWorld() { baseLevel.SetValue(1); }

    // Linear price 100, 110, 120...; linear value 4, 4.5, 5...
    UpgradableSo& MakeUpgrade(const std::string& key, int32_t maximumLevel = 10) {
        UpgradableSo& upgrade = *world.Assets().Create<UpgradableSo>("upgrades/" + key);
        upgrade.UniqueSaveKey = key;
        upgrade.Name = key + " name";
        upgrade.ResourceType = &money;
        upgrade.CurrentGameLevel = &baseLevel;
        upgrade.MaximumLevel = maximumLevel;
        // The increment counts from level 1: level 1 costs 100, and level 3 costs 100 + 2 * 10 =
        // 120.
        upgrade.CostDetails = Linear(100, 10);
        upgrade.ValueDetails = Linear(4, 0.5);
        return upgrade;
    }

    static IncrementalValue Linear(double base, double increment) {
        IncrementalValue table;
        // Selects the linear fields, the two that are filled in below.
        table.UseType = IncrementType::Linear;
        table.BaseValueLinear = base;
        table.IncrementLinear = increment;
        return table;
    }

    // Sets the wallet and waits until it has been quiet long enough for its listeners to hear of it.
    void SetWallet(int32_t amount) {
        wallet.SetResource(amount);
        // The extra tenth of a second carries the wait past the end of the cooldown and not just
        // up to it.
        Seconds(InventoryElement::COUNT_CHANGE_COOLDOWN + 0.1f);
    }

    UpgradeableRowUI& MakeRow(Transform* parent = nullptr) {
        return *world.Instantiate(rowTemplate, parent).GetComponent<UpgradeableRowUI>();
    }

    static GameObject& Part(const UpgradeableRowUI& row, const std::string& name) {
        Transform* part = row.GetTransform().Find(name);
        // An ASSERT cannot be used here, because it returns no value and this function must return
        // a reference. The name in the message tells which child was not found.
        EXPECT_NE(part, nullptr) << name;
        return part->GetGameObject();
    }
    static std::string TextOf(const UpgradeableRowUI& row, const std::string& name) {
        return Part(row, name).GetComponent<RichTextLabel>()->Text();
    }
    static BuyButton& BuyOf(const UpgradeableRowUI& row) {
        return *Part(row, "Buy").GetComponent<BuyButton>();
    }
    // What a player's tap on the row's buy button does; false when the button did not take it.
    static bool PressBuy(const UpgradeableRowUI& row) {
        // Goes through Button and not straight to BuyButton, so a button that takes no presses
        // refuses here too.
        return Part(row, "Buy").GetComponent<Button>()->Press();
    }

private:
    InventoryElement& MakeWallet() {
        GameObject& owner = world.CreateObject("PlayerInventory");
        owner.AddComponent<PlayerInventory>();
        GameObject& element = world.CreateObject("Money", &owner.GetTransform());
        // Kept inactive until Data is set, so the element is first enabled with its resource
        // known.
        element.SetActive(false);
        auto& created = element.AddComponent<InventoryElement>();
        created.Data = &money;
        element.SetActive(true);
        return created;
    }

    ObjectTemplate& MakeRowTemplate() {
        ObjectTemplate& made = *world.Assets().Create<ObjectTemplate>("ui/Row");
        // The builder is stored and runs again for each row that is instantiated. It captures the
        // fixture, which must therefore outlive any use of the template.
        made.SetBuilder("Row", [this](GameObject& root) {
            World& built = root.GetWorld();
            auto& row = root.AddComponent<UpgradeableRowUI>();
            // Captures by reference, which is fine because it is called only while the builder
            // runs.
            auto child = [&](const std::string& name) -> GameObject& {
                return built.CreateObject(name, &root.GetTransform());
            };
            GameObject& name = child("Name");
            name.AddComponent<RichTextLabel>();
            name.AddComponent<UpgradeUiElementNameText>();
            GameObject& level = child("Level");
            level.AddComponent<RichTextLabel>();
            // The Detail is left at its default, with which this element shows the level, such as
            // "LEVEL 1", and not the value.
            level.AddComponent<UpgUiElementValueText>();
            GameObject& buyObject = child("Buy");
            auto& cost = buyObject.AddComponent<RichTextLabel>();
            auto& buy = buyObject.AddComponent<BuyButton>();
            buy.CurrencyType = &money;
            buy.CostText = cost.Handle<RichTextLabel>();
            // Closes the loop of a purchase: the button takes the money, then this call lets its
            // own row raise the level or give the money back.
            buy.OnBuySuccessful.Add(row, &UpgradeableRowUI::BuySuccessful);
            row.BuyWithMoneyButton = buy.Handle<BuyButton>();
            row.WatchAdButton = child("WatchAd").Handle();
            // The three states are bare objects, since the row only switches them on and off and
            // tests read just that.
            row.LockedState = child("Locked").Handle();
            row.UnlockedState = child("Unlocked").Handle();
            row.MaxedOutState = child("Maxed").Handle();
        });
        return made;
    }
};

}  // namespace halvorn::testing
