/*
 * Exercises the registry of debug commands, which are addressed by section and label. Buttons,
 * toggles and sliders are added with callbacks, then driven through Press, SetToggle and SetValue,
 * whose bool result tells whether a command of that name and kind was there. The callbacks capture
 * test locals by reference, so they must not run once the test body has returned.
 */
#if HALVORN_DEV_FEATURES

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/devui/DevCommands.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class DevCommandsTest : public testing::WorldTest {
protected:
    // world belongs to the base class, which is constructed first, so this initializer may already
    // use it.
    DevCommands& commands = world.AddModule<DevCommands>();
};

TEST_F(DevCommandsTest, ButtonsCallTheirCallback) {
    int money = 0;
    commands.AddButton("Economy", "Grant money", [&money] { money += 150000; });
    EXPECT_TRUE(commands.Press("Economy", "Grant money"));
    EXPECT_TRUE(commands.Press("Economy", "Grant money"));
    EXPECT_EQ(money, 300000);
    EXPECT_FALSE(commands.Press("Economy", "Grant gems"));
    EXPECT_FALSE(commands.Press("Weapons", "Grant money"));  // labels belong to their section
}

TEST_F(DevCommandsTest, TogglesAndSlidersReadAndWriteTheirValue) {
    bool immortal = false;
    float speed = 5.0f;
    commands.AddToggle(
        "Player", "Immortal", [&] { return immortal; }, [&](bool on) { immortal = on; });
    commands.AddSlider(
        "Player", "Speed", 0.0f, 25.0f, [&] { return speed; }, [&](float value) { speed = value; });

    EXPECT_TRUE(commands.SetToggle("Player", "Immortal", true));
    EXPECT_TRUE(immortal);
    // Reads back through the getter, so it reflects the test's own variable.
    EXPECT_TRUE(commands.Find("Player", "Immortal")->ReadToggle());

    struct Case {
        float Written;
        float Stored;
    };
    // Values outside 0 to 25 are clamped and still count as written: 40 stores 25 and -3 stores 0.
    // NaN compares false with everything, so a plain range check can let it through; it must end
    // up as the minimum.
    for (const Case& slide : {Case{12.5f, 12.5f}, Case{40.0f, 25.0f}, Case{-3.0f, 0.0f}, Case{NAN, 0.0f}}) {
        EXPECT_TRUE(commands.SetValue("Player", "Speed", slide.Written));
        EXPECT_EQ(speed, slide.Stored) << slide.Written;
    }
    // A command answers only to the action of its kind.
    EXPECT_FALSE(commands.Press("Player", "Immortal"));
    EXPECT_FALSE(commands.SetToggle("Player", "Speed", true));
}

TEST_F(DevCommandsTest, GroupsBySectionAndReplacesARegisteredLabelInPlace) {
    std::vector<std::string> calls;
    commands.AddButton("Economy", "Money", [&] { calls.push_back("old money"); });
    commands.AddButton("Weapons", "Katana", [&] { calls.push_back("katana"); });
    commands.AddButton("Economy", "Gems", [&] { calls.push_back("gems"); });
    // The same section and label as the first button: it takes over that slot, so Money stays
    // ahead of Katana instead of moving to the end.
    commands.AddButton("Economy", "Money", [&] { calls.push_back("new money"); });

    EXPECT_EQ(commands.Sections(), (std::vector<std::string>{"Economy", "Weapons"}));
    std::vector<std::string> labels;
    for (const DevCommand& command : commands.Commands()) labels.push_back(command.Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Money", "Katana", "Gems"}));
    commands.Press("Economy", "Money");
    EXPECT_EQ(calls, std::vector<std::string>{"new money"});

    EXPECT_TRUE(commands.Remove("Weapons", "Katana"));
    EXPECT_FALSE(commands.Remove("Weapons", "Katana"));
    // A section lasts as long as it has commands, so removing Katana takes Weapons with it.
    EXPECT_EQ(commands.Sections(), std::vector<std::string>{"Economy"});
}

TEST_F(DevCommandsTest, GoWithTheirOwnerObject) {
    GameObject& manager = Make("CheatManager");
    GameObject& child = Make("Panel", manager);
    commands.AddButton(
        "Base", "Unlock next", [] {}, &manager);
    commands.AddButton(
        "Base", "Panel only", [] {}, &child);
    // Registered without an owner, so it must survive the destruction below.
    commands.AddButton("Base", "Reload", [] {});

    world.Destroy(manager);
    EXPECT_NE(commands.Find("Base", "Unlock next"), nullptr);  // until the object is freed
    // Destroy only marks the manager; the frame frees it together with its child, and the commands
    // of both go then.
    Frames(1);
    EXPECT_EQ(commands.Find("Base", "Unlock next"), nullptr);
    EXPECT_EQ(commands.Find("Base", "Panel only"), nullptr);
    EXPECT_NE(commands.Find("Base", "Reload"), nullptr);
}

TEST_F(DevCommandsTest, ACallbackMayRemoveItsOwnCommand) {
    int calls = 0;
    commands.AddButton("Base", "Once", [&] {
        ++calls;
        // The lambda goes on using its captures after its command is removed, and then adds
        // another, which may move the stored commands. The running callback therefore has to
        // outlive its own entry.
        commands.Remove("Base", "Once");
        commands.AddButton("Base", "Again", [] {});
    });
    EXPECT_TRUE(commands.Press("Base", "Once"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(commands.Find("Base", "Once"), nullptr);
    EXPECT_NE(commands.Find("Base", "Again"), nullptr);
}

}  // namespace
}  // namespace halvorn

#endif
