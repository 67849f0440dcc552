/*
 * Checks that the player cannot be steered while the settings panel or an upgrade panel is open.
 * The same test runs once for each way of steering: a key, a gamepad axis and a pointer drag. It
 * loads the shipped panels beside an on-screen joystick, holds the input for a few frames, and
 * reads the joystick's axes with panels open and closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/RegisterGameTypes.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

// Reads a shipped asset whole; a file that cannot be opened comes back as an empty string.
std::string ReadContent(const char* path) {
    std::ifstream file(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets" / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One way of steering. Hold(input, true) presses and Hold(input, false) lets go; it must be fine
// to press twice in a row, as Steers does.
struct Steering {
    const char* Name;
    std::function<void(Input&, bool)> Hold;
};

const Steering WAYS[] = {
    {"Keys", [](Input& input, bool down) { input.SetKey(KeyCode::W, down); }},
    {"Pad", [](Input& input, bool down) { input.SetGamepadAxis(GamepadAxis::LeftY, down ? 1.0f : 0.0f); }},
    {"Pointer",
     [](Input& input, bool down) {
         // Sets the position on each call, so a second press brings the pointer back to where the
         // drag began.
         input.SetPointerPosition({600, 400});
         input.SetPointerButton(0, down);
     }},
};

// The HUD and an upgrade panel as the game ships them, beside the player's stick.
class NoSteeringUnderPanel : public testing::ContentSceneTest,
                             public ::testing::WithParamInterface<Steering> {
protected:
    LogCapture log;

    NoSteeringUnderPanel() : ContentSceneTest("scenes/Base.json") {
        // Registration comes before the library and scene, whose JSON names these types.
        RegisterGameTypes(registry);
        LoadLibrary({{"data/economy/Money.json", R"({"type": "ResourceSo", "fields": {"SaveKey": "Money"}})"},
                     {"templates/ui/Hud.json", ReadContent("templates/ui/Hud.json")},
                     {"templates/ui/UpgradeRow.json", ReadContent("templates/ui/UpgradeRow.json")},
                     {"templates/ui/UpgradePanel.json", ReadContent("templates/ui/UpgradePanel.json")}});
        Load(R"([{"id": "hud", "template": "template:ui/Hud", "name": "HUD"},
                 {"id": "upgrades", "template": "template:ui/UpgradePanel", "name": "Upgrades"},
                 {"id": "joystick", "name": "Joystick", "components": [{"type": "OnScreenJoystick"}]}])");
        Frames(1);
    }

    OnScreenJoystick& Stick() { return *Find<OnScreenJoystick>("Joystick"); }

    // Holds the way of steering for a few frames and says whether the stick moved the player.
    bool Steers(const Steering& way) {
        way.Hold(world.GetInput(), true);
        Frames(1);
        way.Hold(world.GetInput(), true);
        // A pointer has to move to steer: pressed at (600, 400) for a frame, then dragged 200
        // pixels to (600, 600). Keys and pad steer just by being held. The string_view compares
        // the text rather than the pointers.
        if (std::string_view(way.Name) == "Pointer") world.GetInput().SetPointerPosition({600, 600});
        Frames(2);
        // Read before the input is let go, because the stick would be back at rest afterwards.
        const bool moved = Stick().Axes().Length() > 0.5f;
        way.Hold(world.GetInput(), false);
        // Gives the stick time to come to rest, so the next call does not start from this one's
        // input.
        Frames(2);
        return moved;
    }
};

TEST_P(NoSteeringUnderPanel, NothingSteersWhileTheSettingsOrAnUpgradePanelIsOpen) {
    const Steering& way = GetParam();
    // Without this baseline the EXPECT_FALSE checks below would also pass for a stick that never
    // moves.
    ASSERT_TRUE(Steers(way)) << "with no panel open the stick must follow " << way.Name;

    GameObject& settings = world.FindObject("HUD")->GetTransform().Find("Settings Panel")->GetGameObject();
    settings.SetActive(true);
    EXPECT_FALSE(Steers(way)) << "under the settings panel";
    settings.SetActive(false);
    // Also shows that the block ends with the panel, so the next check is down to the upgrade
    // panel alone.
    EXPECT_TRUE(Steers(way)) << "once the settings panel is closed";

    GameObject& upgrades = world.FindObject("Upgrades")->GetTransform().Find("Panel")->GetGameObject();
    upgrades.SetActive(true);
    EXPECT_FALSE(Steers(way)) << "under an upgrade panel";
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(Ways, NoSteeringUnderPanel, ::testing::ValuesIn(WAYS),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace halvorn
