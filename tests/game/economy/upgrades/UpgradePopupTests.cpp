/*
 * Drives upgrade panels through the two events that belong to a world: one asks for a popup with a
 * list of upgrades and a type, the other closes it. A panel whose type matches opens and fills its
 * container with rows; closing shrinks it over a fixed time before it is hidden and its rows are
 * removed. The fixture builds such panels in code and keeps pointers to the parts of the latest
 * one. Most waits are multiples of the shrink time, so the tests can look at a panel before,
 * during and after the animation.
 */
#include "game/economy/upgrades/UpgradePopupController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/contact/PlayerCollider.h"
#include "game/economy/upgrades/UpgradePopupArea.h"
#include "game/services/RemoteManager.h"
#include "tests/game/economy/upgrades/UpgradeTestWorld.h"

namespace halvorn {
namespace {

class UpgradePopupTest : public testing::UpgradeTestWorld {
protected:
    // Taken from the controller, so the waits follow when its duration is changed. The tests use
    // it for opening as well as for closing.
    static constexpr float SHRINK = UpgradePopupController::SCALE_DURATION;

    UpgradableSo& speed = MakeUpgrade("Speed");
    UpgradableSo& capacity = MakeUpgrade("Capacity");
    UpgradableSo& health = MakeUpgrade("Health");
    GameObject* panel = nullptr;
    Transform* rows = nullptr;
    GameObject* closeObject = nullptr;

    // The panel as scenes author it: hidden, with its rows container and close button inside.
    UpgradePopupController& MakePopup(UpgradePopupType type, bool withCloseButton = true) {
        GameObject& root = Make("Popup");
        // The root stays inactive until its fields and children are in place, so the controller is
        // first enabled with a complete setup.
        root.SetActive(false);
        auto& controller = root.AddComponent<UpgradePopupController>();
        panel = &Make("Panel", root);
        panel->SetActive(false);
        rows = &Make("Rows", *panel).GetTransform();
        if (withCloseButton) {
            // No field of the controller is given this button; the controller looks for it itself.
            // It must therefore exist before the root is activated, even though the panel around
            // it is hidden.
            closeObject = &Make("Close", *panel);
            closeObject->AddComponent<Button>();
        }
        controller.Panel = panel->Handle();
        controller.RowsContainer = Ref<Transform>(rows, rows->GetGameObject().GetHandleId());
        controller.RowUiTemplate = &rowTemplate;
        controller.MyType = type;
        root.SetActive(true);
        return controller;
    }

    void Request(const std::vector<UpgradableSo*>& upgrades,
                 UpgradePopupType type = UpgradePopupType::PlayerUpgrades) {
        // The event reaches any panel listening in this world, so the type alone decides which one
        // answers.
        UpgradePopupArea::Of(world).OnRequestUpgradePopup.Invoke(upgrades, type);
    }
    // The rows in container order, leaving out those already on their way out.
    std::vector<UpgradableSo*> RowData() const {
        std::vector<UpgradableSo*> shown;
        for (Transform* child : rows->Children()) {
            // Destroyed rows can remain children for a while after a request has replaced them.
            // ChildCount includes them, which is why replaced rows are counted only after time has
            // run.
            if (child->GetGameObject().IsDestroyed()) continue;
            shown.push_back(child->GetGameObject().GetComponent<UpgradeableRowUI>()->Data());
        }
        return shown;
    }
    float PanelScale() const { return panel->GetTransform().LocalScale().x; }
};

TEST_F(UpgradePopupTest, ARequestOpensARowPerUpgradeAndAClosingShrinksItAwayWithItsRows) {
    UpgradePopupController& popup = MakePopup(UpgradePopupType::PlayerUpgrades);
    // Starting from zero proves that opening grows the panel, since an untouched scale could
    // already be 1.
    panel->GetTransform().SetLocalScale({0, 0, 0});

    Request({&speed, &capacity});
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(RowData(), (std::vector<UpgradableSo*>{&speed, &capacity}));
    // The small extra puts the check past the end of the animation and not right on it.
    Seconds(SHRINK + 0.05f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_TRUE(popup.IsOpen());

    UpgradePopupArea::Of(world).OnCloseUpgradePopup.Invoke();
    Seconds(SHRINK / 2);
    EXPECT_TRUE(panel->ActiveSelf()) << "still shrinking";
    EXPECT_EQ(RowData().size(), 2u);
    // Half a duration has passed already, so this makes one and a half in all and the close has
    // finished.
    Seconds(SHRINK);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    EXPECT_EQ(rows->ChildCount(), 0u);
}

TEST_F(UpgradePopupTest, OpeningAgainWhileClosingShowsOnlyTheNewRowsAndStaysOpen) {
    MakePopup(UpgradePopupType::PlayerUpgrades);
    Request({&speed, &capacity});
    Seconds(SHRINK + 0.05f);
    UpgradePopupArea::Of(world).OnCloseUpgradePopup.Invoke();
    Seconds(SHRINK / 2);

    // This request arrives halfway through the close. It must cancel the rest of it, or the old
    // close would later hide the panel and take the new row with it.
    Request({&health});
    EXPECT_EQ(RowData(), std::vector<UpgradableSo*>{&health});
    // Three durations are well beyond the moment when the cancelled close would have ended.
    Seconds(SHRINK * 3);
    EXPECT_TRUE(panel->ActiveSelf()) << "the cancelled close must not hide the panel";
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_EQ(RowData(), std::vector<UpgradableSo*>{&health});
    EXPECT_EQ(rows->ChildCount(), 1u);

    // Asking again while the panel is open replaces the rows and does not add to them; the swapped
    // order shows that they follow the new list.
    Request({&capacity, &speed});
    Frames(1);
    EXPECT_EQ(RowData(), (std::vector<UpgradableSo*>{&capacity, &speed})) << "never two sets of rows";
    EXPECT_EQ(rows->ChildCount(), 2u);
}

TEST_F(UpgradePopupTest, APanelAnswersOnlyItsOwnType) {
    MakePopup(UpgradePopupType::WorkerUpgrades);
    Request({&speed}, UpgradePopupType::PlayerUpgrades);
    Request({&speed}, UpgradePopupType::SoldierUpgrades);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(rows->ChildCount(), 0u);
    Request({&speed}, UpgradePopupType::WorkerUpgrades);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(UpgradePopupTest, EachPanelTypePricesWithItsOwnMultiplier) {
    // Level 1 costs 100, so the multipliers give 100 * 1.5 = 150 and 100 * 1.25 = 125. No
    // multiplier is set for soldiers, whose price stays at 100.
    RemoteManager::Of(world).PlayerUpgradeMultiplier = 1.5f;
    RemoteManager::Of(world).WorkerUpgradeMultiplier = 1.25f;
    const std::pair<UpgradePopupType, int32_t> cases[] = {{UpgradePopupType::PlayerUpgrades, 150},
                                                          {UpgradePopupType::WorkerUpgrades, 125},
                                                          {UpgradePopupType::SoldierUpgrades, 100}};
    for (const auto& [type, price] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each pass adds another popup and points panel and rows at it. The earlier ones stay in
        // the world but have other types, so they do not answer.
        MakePopup(type);
        Request({&speed}, type);
        auto* row = rows->Child(0)->GetGameObject().GetComponent<UpgradeableRowUI>();
        EXPECT_EQ(row->GetCost(), price);
        // The button holds its own copy of the price, which has to agree with the row's or the
        // player would be charged another amount.
        EXPECT_EQ(BuyOf(*row).Amount(), price);
    }
}

TEST_F(UpgradePopupTest, TheCloseButtonFoundInTheHiddenPanelClosesIt) {
    MakePopup(UpgradePopupType::PlayerUpgrades);
    Request({&speed});
    Frames(1);
    ASSERT_TRUE(closeObject->GetComponent<Button>()->Press());
    Seconds(SHRINK + 0.05f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(rows->ChildCount(), 0u);
}

TEST_F(UpgradePopupTest, APanelWithoutCloseButtonSaysSoAndStillClosesWhenThePlayerLeaves) {
    // Capturing has to begin before MakePopup, because the message is logged while the popup is
    // being set up.
    LogCapture log;
    UpgradePopupController& popup = MakePopup(UpgradePopupType::PlayerUpgrades, false);
    EXPECT_TRUE(log.Contains("No Close Button found on Upgrade Popup"));
    Request({&speed});
    UpgradePopupArea::Of(world).OnCloseUpgradePopup.Invoke();
    Seconds(SHRINK + 0.05f);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(UpgradePopupTest, AnUpgradeAreaOpensItsPanelWhileThePlayerStandsOnIt) {
    MakePopup(UpgradePopupType::WorkerUpgrades);
    GameObject& areaObject = Make("Area");
    areaObject.AddComponent<BoxCollider>().SetTrigger(true);
    auto& area = areaObject.AddComponent<UpgradePopupArea>();
    // The order differs from the one in which the fixture made the upgrades, so the rows must
    // follow this list.
    area.UpgradeDataList = {&health, &speed};
    area.PopupType = UpgradePopupType::WorkerUpgrades;
    GameObject& player = Make("Player");
    auto& playerBody = player.AddComponent<BoxCollider>();
    player.AddComponent<PlayerCollider>();
    // Has a collider but no PlayerCollider, so the area must ignore it.
    auto& stranger = Make("Crate").AddComponent<BoxCollider>();

    area.OnTriggerEnter(stranger);
    EXPECT_FALSE(panel->ActiveSelf()) << "only the player opens it";
    area.OnTriggerEnter(playerBody);
    EXPECT_EQ(RowData(), (std::vector<UpgradableSo*>{&health, &speed}));
    area.OnTriggerExit(playerBody);
    Seconds(SHRINK + 0.05f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(UpgradePopupTest, ANewWorldStartsWithoutTheListenersOfTheLastOne) {
    int heard = 0;
    UpgradePopupArea::Of(world).OnRequestUpgradePopup.Subscribe(
        [&heard](const std::vector<UpgradableSo*>&, UpgradePopupType) { ++heard; });
    UpgradePopupArea::Of(world).OnCloseUpgradePopup.Subscribe([&heard] { ++heard; });

    // Replaces the old world in place. The fixture's upgrades were made through that old world and
    // must not be used afterwards, so the request below passes an empty list.
    _world.emplace();
    Request({});
    UpgradePopupArea::Of(world).OnCloseUpgradePopup.Invoke();

    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace halvorn
