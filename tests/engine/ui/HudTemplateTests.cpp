#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiRenderer.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/resources/InventoryUiElement.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

std::string ReadContent(const char* path) {
    std::ifstream file(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets" / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The base's HUD as the game ships it, on the reference screen, next to the player's joystick.
class Hud : public testing::ContentSceneTest {
protected:
    LogCapture log;  // the wallet rows have no wallet in this scene and say so

    Hud() : ContentSceneTest("scenes/Base.json") {
        RegisterGameTypes(registry);
        LoadLibrary({{"templates/ui/Hud.json", ReadContent("templates/ui/Hud.json")}});
        Load(R"([{"id": "hud", "template": "template:ui/Hud", "name": "HUD"},
                 {"id": "joystick", "name": "Joystick", "components": [{"type": "OnScreenJoystick"}]}])");
        Frames(1);
    }

    void Tap(Vector2 at) {
        world.GetInput().SetPointerPosition(at);
        world.GetInput().SetPointerButton(0, true);
        Frames(1);
        world.GetInput().SetPointerButton(0, false);
        Frames(1);
    }
    GameObject* Panel() {
        return &world.FindObject("HUD")->GetTransform().Find("Settings Panel")->GetGameObject();
    }
};

TEST_F(Hud, TheSettingsButtonOpensThePanelAndItsCloseButtonClosesIt) {
    ASSERT_FALSE(Panel()->ActiveSelf());
    Tap({1137, 2083});  // the gear in the top-right corner
    EXPECT_TRUE(Panel()->ActiveSelf());

    // While it is open the panel's backdrop keeps the thumb off the joystick.
    world.GetInput().SetPointerPosition({600, 400});
    world.GetInput().SetPointerButton(0, true);
    Frames(1);
    EXPECT_FALSE(Find<OnScreenJoystick>("Joystick")->IsDragging());
    world.GetInput().SetPointerButton(0, false);
    Frames(1);

    Tap({1011, 1384});  // the close button on the window's top-right corner
    EXPECT_FALSE(Panel()->ActiveSelf());
    world.GetInput().SetPointerPosition({600, 400});
    world.GetInput().SetPointerButton(0, true);
    Frames(1);
    EXPECT_TRUE(Find<OnScreenJoystick>("Joystick")->IsDragging());
}

TEST_F(Hud, TheWalletRowsWriteIntoTheirLabelsAndDrawTheirIcons) {
    const InventoryUiElement* money = Find<InventoryUiElement>("Money Amount");
    ASSERT_NE(money, nullptr);
    const RichTextLabel* label = money->Text.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetGameObject().Name(), "Money Text");

    UiRenderer renderer;
    UiDrawList list;
    renderer.Build(world, {1242, 2208}, list);
    // The money row's icon: a quad with the sheet's money sprite, in the top-left corner.
    const UiUvRect icon = renderer.Sprites().Uv(*renderer.Sprites().Find("Money"));
    bool drawn = false;
    for (const UiVertex& vertex : list.Vertices)
        drawn = drawn || (vertex.Uv == icon.TopLeft && vertex.Position.x < 400 && vertex.Position.y > 2000);
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace halvorn
