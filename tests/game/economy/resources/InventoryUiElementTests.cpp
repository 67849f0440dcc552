/*
 * Tests that the amount shown on a label follows the inventory element of one resource type. Each
 * test wires a display to a type and a label, then runs a frame, in which the display finds its
 * element or warns that there is none. After that, changes to the element reach the label without
 * another frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/InventoryUiElement.h"
#include "tests/game/economy/resources/ResourceScene.h"

namespace halvorn {
namespace {

using testing::ResourceScene;

class InventoryUiElementTest : public ResourceScene {
protected:
    RichTextLabel* label = nullptr;

    InventoryUiElement& Display(ResourceSo& type) {
        GameObject& object = Make("Display");
        label = &object.AddComponent<RichTextLabel>();
        auto& display = object.AddComponent<InventoryUiElement>();
        display.ResourceData = &type;
        display.Text = label->Handle<RichTextLabel>();
        return display;
    }
};

TEST_F(InventoryUiElementTest, ShowsTheAmountWithTheTypesInlineIcon) {
    gem.TextSpriteIndex = 3;
    InventoryElement& gems = Element(Owner(), gem, "Gems");
    gems.SetResource(250);
    Display(gem);
    Frames(1);
    EXPECT_EQ(label->Text(), "250<sprite=3>");

    // 250 + 12050 = 12300, which is shown as 12.3K.
    gems.AddResource(12050);
    EXPECT_EQ(label->Text(), "12.3K<sprite=3>");
    gems.SetResource(INT_MAX);
    EXPECT_EQ(label->Text(), "INF<sprite=3>");
}

TEST_F(InventoryUiElementTest, FollowsTheAmountOnlyWhileEnabled) {
    InventoryElement& wallet = Element(Owner(), money, "Money");
    InventoryUiElement& display = Display(money);
    Frames(1);

    display.SetEnabled(false);
    wallet.SetResource(40);
    // The label keeps its old text while the display is off; enabling it again has to fetch the
    // missed 40 by itself.
    EXPECT_EQ(label->Text(), "0<sprite=0>");
    EXPECT_EQ(wallet.OnCountChangedIndependentFromCooldown.SubscriberCount(), 0u);

    display.SetEnabled(true);
    EXPECT_EQ(label->Text(), "40<sprite=0>");
    display.SetEnabled(false);
    display.SetEnabled(true);
    // One subscriber after two off and on cycles proves that each disable drops its own
    // subscription.
    EXPECT_EQ(wallet.OnCountChangedIndependentFromCooldown.SubscriberCount(), 1u);
    wallet.AddResource(2);
    EXPECT_EQ(label->Text(), "42<sprite=0>");
}

TEST_F(InventoryUiElementTest, ATypeWithNoElementIsReportedAndLeftBlank) {
    Display(gem);
    LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(label->Text(), "");
}

}  // namespace
}  // namespace halvorn
