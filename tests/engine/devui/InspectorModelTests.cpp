/*
 * Tests the two models behind the inspector: the object tree flattened into rows, and a
 * component's fields read and written as text through reflection. The fixture registers Lamp and
 * puts one on an object named Hall; the field tests then compare what the editor shows or applies
 * with the live members. Edits go in through Apply as a field name and a text and come back out
 * through Fields, so each direction checks the other. Snapshots taken before and after show
 * whether an edit touched more than it should.
 */
#if HALVORN_DEV_FEATURES

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/devui/FieldEditor.h"
#include "engine/devui/SceneTree.h"
#include "tests/engine/devui/Lamp.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Lamp;
using testing::LampMode;

class InspectorModel : public testing::WorldTest {
protected:
    // Declared before editor, whose initialiser takes it: members are built in the order of their
    // declaration.
    TypeRegistry registry;
    FieldEditor editor{registry, world.Assets()};
    Lamp* lamp = nullptr;

    InspectorModel() {
        // The editor already exists here, so the tests also rely on it finding types that were
        // registered after it was built.
        Lamp::RegisterIn(registry);
        lamp = &Make("Hall").AddComponent<Lamp>();
    }

    // Everything the lamp holds, to see that a refused edit left all of it alone.
    auto Snapshot() const {
        // The tuple holds copies, so it keeps the old values while the lamp changes. Fuse is read
        // through the C++ getter, which Reflect does not pass on, so a set-only field is covered
        // as well.
        return std::make_tuple(lamp->Lit, lamp->Count, lamp->Brightness, lamp->Label, lamp->Mode,
                               lamp->Offset.x, lamp->Offset.y, lamp->Offset.z, lamp->Tint.r, lamp->Tint.g,
                               lamp->Tint.b, lamp->Tint.a, lamp->Steps, lamp->Glow(), lamp->Fuse());
    }

    // Keyed by name, so the order of the fields is lost; the test of the field list checks that. A
    // field that cannot be read is still present, with an empty text.
    std::map<std::string, std::string> Texts() const {
        std::map<std::string, std::string> texts;
        for (const FieldView& field : editor.Fields(*lamp)) texts[field.Name] = field.Text;
        return texts;
    }
};

// Rows go parent first and then its descendants, with Depth counting the parents above: Yard 0,
// Gate 1, Arm 2, then back to 1 for Tower. Hall comes from the fixture.
TEST_F(InspectorModel, ListsTheObjectTreeInHierarchyOrder) {
    GameObject& yard = Make("Yard");
    GameObject& gate = Make("Gate", yard);
    Make("Arm", gate).SetLayer(10);
    gate.SetActive(false);
    Make("Tower", yard);
    GameObject& doomed = Make("Doomed");
    // No frame runs between this and the listing, so the object has to be missing from the rows
    // right after the call.
    world.Destroy(doomed);

    std::vector<std::pair<std::string, int>> listed;
    for (const SceneTreeRow& row : ListSceneTree(world)) {
        if (row.Object->Name().starts_with('[')) continue;  // the world's own containers
        listed.emplace_back(row.Object->Name(), row.Depth);
        EXPECT_EQ(row.HasChildren, !row.Object->GetTransform().Children().empty()) << row.Object->Name();
    }
    // Inactive objects stay listed, so that they can be switched back on; a destroyed one is gone.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{
                          {"Hall", 0}, {"Yard", 0}, {"Gate", 1}, {"Arm", 2}, {"Tower", 1}}));
}

// The fields come in the order in which Lamp::Reflect names them, so reordering that chain changes
// this expectation.
TEST_F(InspectorModel, ListsAComponentsReflectedFields) {
    const std::vector<FieldView> fields = editor.Fields(*lamp);
    std::vector<std::string> described;
    for (const FieldView& field : fields) described.push_back(field.Name + ":" + field.TypeName);
    EXPECT_EQ(described,
              (std::vector<std::string>{"Lit:bool", "Count:int", "Brightness:float", "Label:string",
                                        "Mode:enum", "Offset:Vector3", "Tint:colour", "Steps:list of float",
                                        "OnSwitch:response list", "Glow:float", "Fuse:int"}));
    for (const FieldView& field : fields) {
        // The two flags are independent. OnSwitch can be shown but not edited, while Fuse has a
        // setter and no getter, so it can be edited but not shown.
        EXPECT_EQ(field.Editable, field.Name != "OnSwitch") << field.Name;
        EXPECT_EQ(field.Readable, field.Name != "Fuse") << field.Name;
    }

    // A type the registry does not know gives an empty list, not a failure.
    struct Unregistered : Component {};
    EXPECT_TRUE(editor.Fields(Make("Other").AddComponent<Unregistered>()).empty());
}

TEST_F(InspectorModel, WritesAnEditedFieldIntoTheComponent) {
    struct Case {
        std::string Field;
        std::string Text;
        std::function<bool(const Lamp&)> Holds;
    };
    // The cases run in turn on one lamp, so each starts from what the earlier ones left. The
    // second Tint case depends on that: the first sets alpha to 0x80, which is 128 / 255 or about
    // 0.502, and three numbers without an alpha must then bring it back to 1. An enum is accepted
    // by member name or by number, and a string with or without its quotes.
    const std::vector<Case> cases = {
        {"Lit", "true", [](const Lamp& l) { return l.Lit; }},
        {"Count", "-7", [](const Lamp& l) { return l.Count == -7; }},
        {"Brightness", "0.25", [](const Lamp& l) { return l.Brightness == 0.25f; }},
        {"Label", "\"porch light\"", [](const Lamp& l) { return l.Label == "porch light"; }},
        {"Label", "unquoted words", [](const Lamp& l) { return l.Label == "unquoted words"; }},
        {"Mode", "Blink", [](const Lamp& l) { return l.Mode == LampMode::Blink; }},
        {"Mode", "0", [](const Lamp& l) { return l.Mode == LampMode::Off; }},
        {"Offset", "[0.5, -1, 4]",
         [](const Lamp& l) { return l.Offset.x == 0.5f && l.Offset.y == -1.0f && l.Offset.z == 4.0f; }},
        {"Tint", "#FF000080",
         [](const Lamp& l) { return l.Tint.r == 1.0f && l.Tint.g == 0.0f && l.Tint.a < 0.51f; }},
        {"Tint", "[0, 0.5, 1]",
         [](const Lamp& l) { return l.Tint.g == 0.5f && l.Tint.b == 1.0f && l.Tint.a == 1.0f; }},
        {"Steps", "[4, -0.5, 1e3]",
         [](const Lamp& l) {
             return l.Steps == std::vector<float>{4, -0.5f, 1000};
         }},
        {"Steps", "[]", [](const Lamp& l) { return l.Steps.empty(); }},
        {"Glow", "3.5", [](const Lamp& l) { return l.Glow() == 3.5f; }},
        {"Fuse", "12", [](const Lamp& l) { return l.Fuse() == 12; }},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.Field + " = " + edit.Text);
        const Status applied = editor.Apply(*lamp, edit.Field, edit.Text);
        ASSERT_TRUE(applied.ok()) << applied.error();
        EXPECT_TRUE(edit.Holds(*lamp));
        // An edit starts from the text shown, which must give the same value again.
        const std::string shown = Texts()[edit.Field];
        if (edit.Field == "Fuse") continue;  // set only: nothing to show
        ASSERT_FALSE(shown.empty());
        const auto before = Snapshot();
        // Applies the shown text unchanged and compares the whole lamp exactly, so a text that
        // rounds a float or loses an escape fails here, as does an edit that spills into another
        // field.
        ASSERT_TRUE(editor.Apply(*lamp, edit.Field, shown).ok()) << shown;
        EXPECT_EQ(Snapshot(), before) << shown;
    }
}

TEST_F(InspectorModel, ShowsTheLiveValuesAfterTheGameChangedThem) {
    lamp->Lit = true;
    lamp->Count = 42;
    lamp->Brightness = 0.1f;
    lamp->Label = "say \"hi\"";
    lamp->Mode = LampMode::Blink;
    lamp->Offset = {0.5f, -1.0f, 0.0f};
    lamp->Tint = {1.0f, 0.0f, 0.0f, 1.0f};
    lamp->Steps = {0.25f, 8.0f};
    lamp->SetGlow(2.75f);
    // Strings, enum members and colours are shown in quotes, with inner quotes escaped. 0.1f has
    // to appear as 0.1 and not as the longer decimal of the nearest float. Fuse has no reflected
    // getter, so its text is empty, while the empty response list still reads [].
    EXPECT_EQ(Texts(), (std::map<std::string, std::string>{{"Lit", "true"},
                                                           {"Count", "42"},
                                                           {"Brightness", "0.1"},
                                                           {"Label", "\"say \\\"hi\\\"\""},
                                                           {"Mode", "\"Blink\""},
                                                           {"Offset", "[0.5, -1, 0]"},
                                                           {"Tint", "\"#FF0000FF\""},
                                                           {"Steps", "[0.25, 8]"},
                                                           {"OnSwitch", "[]"},
                                                           {"Glow", "2.75"},
                                                           {"Fuse", ""}}));

    // The view follows the component from frame to frame, not what was last typed.
    ASSERT_TRUE(editor.Apply(*lamp, "Count", "7").ok());
    // Written straight to the member, past the editor. A view that kept the typed text would still
    // show 7.
    lamp->Count = 8;
    EXPECT_EQ(Texts()["Count"], "8");
}

TEST_F(InspectorModel, RefusesABadEditWithAMessageAndChangesNothing) {
    struct Case {
        std::string Field;
        std::string Text;
        std::string Message;
    };
    // 9999999999 is a whole number but lies above 2147483647, the largest int32_t. The lists with
    // "x" fail at their last element, after valid ones, so a writer that stored elements as it
    // read them would leave a half-changed value behind.
    const std::vector<Case> cases = {
        {"Lit", "maybe", "expected true or false"},
        {"Count", "2.5", "expected a whole number"},
        {"Count", "9999999999", "out of the int range"},
        {"Brightness", "bright", "expected a number"},
        {"Label", "12", "expected a string"},
        {"Mode", "Dim", "is no member of LampMode"},
        {"Offset", "[1, 2]", "expected a Vector3"},
        {"Offset", "[1, 2, \"x\"]", "expected a number"},
        {"Tint", "#GG0000", "expected a colour"},
        {"Steps", "[1, 2, \"x\"]", "expected a number, got \"x\""},
        {"Steps", "{\"a\": 1}", "expected a list"},
        {"OnSwitch", "[]", "response lists are edited in the content files"},
        {"Fuse", "on", "expected a whole number"},
        {"Glow", "fast", "expected a number"},
        {"Wattage", "60", "Lamp has no field 'Wattage'"},
    };
    // Taken once before all the cases, so a change left by any one of them also fails those after
    // it.
    const auto before = Snapshot();
    const auto shownBefore = Texts();
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.Field + " = " + edit.Text);
        const Status applied = editor.Apply(*lamp, edit.Field, edit.Text);
        ASSERT_FALSE(applied.ok());
        // Looks for a part of the message, so the error may say more around it, such as the field
        // or the text refused.
        EXPECT_NE(applied.error().find(edit.Message), std::string::npos) << applied.error();
        EXPECT_EQ(Snapshot(), before);
    }
    // Compares the shown texts too, which brings in OnSwitch.
    EXPECT_EQ(Texts(), shownBefore);
}

}  // namespace
}  // namespace halvorn

#endif
