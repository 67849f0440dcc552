/*
 * Plays through the shipped HUD and upgrade panel with pointer taps, as a player would. The
 * fixture loads the real templates with small made-up prices, a wallet and a recording audio
 * device. Taps go to the centre of a widget as the layout places it, so a misplaced or covered
 * button fails the test too. One test turns music on from the settings, the other opens the
 * upgrade panel, buys and closes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/services/ServiceSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiLayout.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/upgrades/BuyButton.h"
#include "game/economy/upgrades/UpgradePopupArea.h"
#include "game/economy/upgrades/UpgradeableRowUI.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

// Gives an empty string when the file cannot be opened; the failure then appears while the content
// is loaded or searched.
std::string ReadContent(const char* path) {
    std::ifstream file(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets" / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The HUD and an upgrade panel as the game ships them, worked with the pointer as a player does.
class ShippedPanels : public testing::ContentSceneTest {
protected:
    LogCapture log;
    RecordingAudioDevice audio;
    // Keeps the recording device installed for the length of the test; declared after audio so
    // that it lets go of it first.
    ScopedService<AudioDevice> installed{audio};

    ShippedPanels() : ContentSceneTest("scenes/Base.json") {
        // The JSON below names components and assets by type, so the types have to be known first.
        RegisterGameTypes(registry);
        LoadLibrary({{"data/economy/Money.json",
                      R"({"type": "ResourceSo", "fields": {"SaveKey": "Money", "Value": 5}})"},
                     {"data/base/Level.json", R"({"type": "IntRef", "fields": {"Value": 1}})"},
                     {"data/upgrades/Speed.json", R"({"type": "UpgradableSo", "fields": {
                 "ResourceType": "asset:economy/Money", "UniqueSaveKey": "Speed", "Name": "Speed",
                 "CurrentGameLevel": "asset:base/Level",
                 "CostDetails": {"UseType": "Linear", "BaseValueLinear": 20, "IncrementLinear": 10}}})"},
                     {"data/upgrades/Health.json", R"({"type": "UpgradableSo", "fields": {
                 "ResourceType": "asset:economy/Money", "UniqueSaveKey": "Health", "Name": "Health",
                 "CurrentGameLevel": "asset:base/Level",
                 "CostDetails": {"UseType": "Linear", "BaseValueLinear": 500}}})"},
                     {"templates/ui/Hud.json", ReadContent("templates/ui/Hud.json")},
                     {"templates/ui/UpgradeRow.json", ReadContent("templates/ui/UpgradeRow.json")},
                     {"templates/ui/UpgradePanel.json", ReadContent("templates/ui/UpgradePanel.json")}});
        // The wallet is a child of the inventory and tied to the same Money asset in which both
        // upgrades are priced.
        Load(R"([{"id": "inventory", "name": "PlayerInventory", "components": [{"type": "PlayerInventory"}],
                  "children": [{"id": "wallet", "name": "Wallet", "components": [
                      {"type": "InventoryElement", "fields": {"Data": "asset:economy/Money"}}]}]},
                 {"id": "hud", "template": "template:ui/Hud", "name": "HUD"},
                 {"id": "upgrades", "template": "template:ui/UpgradePanel", "name": "Upgrades"},
                 {"id": "joystick", "name": "Joystick", "components": [{"type": "OnScreenJoystick"}]}])");
        // Must match the size Centre lays out for, or taps would land beside their widgets.
        world.GetInput().SetScreenSize(1242, 2208);
        Frames(1);
    }

    // Lays the UI out anew on each call, since panels and rows come and go between taps. The
    // widget needs a RectTransform.
    Vector2 Centre(const GameObject& widget) {
        UiLayout layout;
        layout.Compute(world, {1242, 2208}, false);
        return widget.GetComponent<RectTransform>()->ScreenRect().Center();
    }
    // Press and release each get a frame of their own, so the UI sees the button go down and then
    // up. Whatever the tap causes has had one frame to happen on return.
    void Tap(const GameObject& widget) {
        world.GetInput().SetPointerPosition(Centre(widget));
        world.GetInput().SetPointerButton(0, true);
        Frames(1);
        world.GetInput().SetPointerButton(0, false);
        Frames(1);
    }
    // Walks a path below the HUD one child at a time: "Settings Button/Muted" finds "Settings
    // Button", then "Muted" under it. A name without a slash is taken whole and ends the loop.
    GameObject& Hud(const char* path) {
        Transform* node = &world.FindObject("HUD")->GetTransform();
        std::string rest = path;
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            node = node->Find(rest.substr(0, slash));
            EXPECT_NE(node, nullptr) << path;
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return node->GetGameObject();
    }
};

TEST_F(ShippedPanels, AFreshInstallStartsMutedAndTheGearSaysSoUntilMusicIsOn) {
    GameObject& badge = Hud("Settings Button/Muted");
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_TRUE(audio.IsSoundMuted());

    Tap(Hud("Settings Button"));
    GameObject& musicOn = Hud("Settings Panel/Window/Music Row/Turn On");
    // Stops here if the gear did not open the panel, as a tap on a hidden button would prove
    // nothing.
    ASSERT_TRUE(musicOn.ActiveInHierarchy());
    Tap(musicOn);
    EXPECT_FALSE(audio.IsMusicMuted());
    // Sound has its own row and stays muted; the badge below goes away all the same once music is
    // on.
    EXPECT_TRUE(audio.IsSoundMuted());
    EXPECT_FALSE(musicOn.ActiveSelf());
    EXPECT_TRUE(Hud("Settings Panel/Window/Music Row/Turn Off").ActiveSelf());
    EXPECT_FALSE(badge.ActiveSelf());
    // The fallback is false, so a true here must come from the save.
    EXPECT_TRUE(world.Save().GetBool("MusicSetting", false));
}

TEST_F(ShippedPanels, AnUpgradePanelListsItsRowsOneUnderAnotherAndBuysWithATap) {
    InventoryElement* wallet = Find<InventoryElement>("Wallet");
    ASSERT_NE(wallet, nullptr);
    // Enough for Speed at 20 and too little for Health at 500, so one row can be bought and the
    // other cannot.
    wallet->SetResource(100);
    UpgradableSo& speed = *Asset<UpgradableSo>("upgrades/Speed");
    UpgradableSo& health = *Asset<UpgradableSo>("upgrades/Health");
    // Goes through the same event that a popup area uses to ask for the panel. The order of the
    // list matters: below, rows[0] is taken as Speed and rows[1] as Health.
    UpgradePopupArea::Of(world).OnRequestUpgradePopup.Invoke({&speed, &health},
                                                             UpgradePopupType::PlayerUpgrades);
    // Lets the panel finish opening before positions are measured and buttons tapped.
    Seconds(0.5f);

    std::vector<UpgradeableRowUI*> rows = world.FindObjectsOfType<UpgradeableRowUI>();
    ASSERT_EQ(rows.size(), 2u);
    const Vector2 first = Centre(rows[0]->GetGameObject());
    const Vector2 second = Centre(rows[1]->GetGameObject());
    EXPECT_NEAR(first.x, second.x, 0.5f);
    // Screen y grows upward, so the lower row has the smaller value.
    EXPECT_GT(first.y - second.y, 150.0f) << "the second row hangs under the first";

    GameObject& buyHealth = rows[1]->BuyWithMoneyButton.Get()->GetGameObject();
    EXPECT_FALSE(buyHealth.ActiveSelf()) << "100 does not pay 500";
    GameObject& buySpeed = rows[0]->BuyWithMoneyButton.Get()->GetGameObject();
    ASSERT_TRUE(buySpeed.ActiveInHierarchy());
    // Searches for the price within the label, so other text around the number does no harm.
    EXPECT_NE(buySpeed.GetComponent<RichTextLabel>()->Text().find("20"), std::string::npos);
    Tap(buySpeed);
    // One tap buys one level: 100 - 20 leaves 80 in the wallet.
    EXPECT_EQ(speed.Level(), 2);
    EXPECT_EQ(wallet->CountInInventory(), 80);

    Transform* window = world.FindObject("Upgrades")->GetTransform().Find("Panel")->Find("Window");
    Tap(window->Find("Close Button")->GetGameObject());
    Seconds(0.5f);
    EXPECT_FALSE(world.FindObject("Upgrades")->GetTransform().Find("Panel")->GetGameObject().ActiveSelf());
    // Closing takes the rows away, so the row and button pointers from above must not be used past
    // this point.
    EXPECT_TRUE(world.FindObjectsOfType<UpgradeableRowUI>().empty());
}

}  // namespace
}  // namespace halvorn
