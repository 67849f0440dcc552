/*
 * Checks how anchors, pivots and scales become screen rectangles, from a single RectTransform up
 * to a whole hierarchy. Place is tested alone against a given parent, and the canvas scale alone
 * against screen sizes. UiLayout then combines the two: Compute walks the world, and the
 * rectangles are read back from the components afterwards. The y axis points up, so Max.y is the
 * top edge.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Compares within a thousandth of a pixel, as the scaled sums are not exact in float.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.Min.x, expected.Min.x, 1e-3f);
    EXPECT_NEAR(actual.Min.y, expected.Min.y, 1e-3f);
    EXPECT_NEAR(actual.Max.x, expected.Max.x, 1e-3f);
    EXPECT_NEAR(actual.Max.y, expected.Max.y, 1e-3f);
}

// Position and Size are in canvas units and get multiplied by Scale; the parent and Expected are
// already in screen pixels.
struct PlaceCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, Position, Size;
    float Scale;
    UiRect Expected;
};

TEST(RectTransformPlace, AnchorsPivotAndScaleGiveTheRectangle) {
    const UiRect parent{{100, 200}, {500, 1000}};  // 400 x 800
    // Each edge is the anchor point plus the scaled offset, less the pivot's share of the size.
    // For the case across the top, the anchor lies at y 1000 and the offset is -10 x 2, so the top
    // is 980; a height of 100 x 2 puts the bottom at 780. With a pivot of 2 the rectangle hangs
    // below its anchor: 200 - 2 x 10 = 180. Between separate anchors, Size is added to the span:
    // 400 - 40 leaves 360.
    const PlaceCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1, {{250, 575}, {350, 625}}},
        {"top-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {100, 50},
         1,
         {{380, 920}, {480, 970}}},
        {"bottom-left at half scale",
         {0, 0},
         {0, 0},
         {0, 0},
         {40, 60},
         {100, 50},
         0.5f,
         {{120, 230}, {170, 255}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         1,
         {{120, 210}, {480, 990}}},
        {"stretched across the top, fixed height",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 100},
         2,
         {{100, 780}, {500, 980}}},
        {"pivot off the rectangle",
         {0.5f, 0},
         {0.5f, 0},
         {0, 2},
         {0, 0},
         {10, 10},
         1,
         {{300, 180}, {310, 190}}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform rect;
        rect.AnchorMin = c.AnchorMin;
        rect.AnchorMax = c.AnchorMax;
        rect.Pivot = c.Pivot;
        rect.AnchoredPosition = c.Position;
        rect.SizeDelta = c.Size;
        ExpectRect(rect.Place(parent, {c.Scale, c.Scale}), c.Expected);
    }
}

TEST(CanvasScale, MatchesWidthHeightOrABlendOfBoth) {
    struct Case {
        Vector2 Screen;
        float Match;
        float Expected;
    };
    // Match 0 follows the width and 1 the height. At 1242 x 1104 the width ratio is 1 and the
    // height ratio 0.5, so the cases differ in Match alone.
    const Case cases[] = {
        {{1242, 2208}, 0.0f, 1.0f},
        {{621, 1104}, 0.0f, 0.5f},
        {{621, 1104}, 1.0f, 0.5f},
        {{1242, 1104}, 0.0f, 1.0f},
        {{1242, 1104}, 1.0f, 0.5f},
        {{1242, 1104}, 0.5f, 0.70711f},  // the geometric mean of the two ratios
        {{540, 960}, 0.0f, 540.0f / 1242.0f},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(canvas.ScreenScaleFactor(c.Screen), c.Expected, 1e-4f)
            << c.Screen.x << " x " << c.Screen.y << " match " << c.Match;
    }
}

class UiLayoutPass : public testing::WorldTest {};

TEST_F(UiLayoutPass, LaysOutScreenCanvasesThroughTheHierarchyWithScale) {
    GameObject& root = Make("HUD");
    root.AddComponent<Canvas>();
    GameObject& panel = Make("Panel", root);
    auto& panelRect = panel.AddComponent<RectTransform>();
    // Anchor and pivot are both the top-right corner, so the offset of -40 is a plain margin from
    // corner to corner.
    panelRect.AnchorMin = panelRect.AnchorMax = panelRect.Pivot = {1, 1};
    panelRect.AnchoredPosition = {-40, -40};
    panelRect.SizeDelta = {400, 200};
    GameObject& icon = Make("Icon", panel);
    auto& iconRect = icon.AddComponent<RectTransform>();
    iconRect.AnchorMin = iconRect.AnchorMax = iconRect.Pivot = {0, 0.5f};
    iconRect.SizeDelta = {100, 100};
    GameObject& hidden = Make("Hidden", panel);
    hidden.AddComponent<RectTransform>();
    hidden.SetActive(false);

    UiLayout layout;
    layout.Compute(world, {621, 1104}, true);  // half the reference resolution
    ASSERT_EQ(layout.Canvases().size(), 1u);
    ASSERT_EQ(layout.Nodes().size(), 3u);  // the inactive one is left out
    // Parents come before their children: the canvas is node 0, the panel 1 and the icon 2.
    EXPECT_EQ(layout.Nodes()[1].Object, &panel);
    // The margin of 40 becomes 20 pixels, so the top-right corner is (601, 1084); 400 x 200 units
    // take 200 x 100 pixels.
    ExpectRect(panelRect.ScreenRect(), {{401, 984}, {601, 1084}});
    // Hangs on the middle of the panel's left edge, (401, 1034), and is 50 pixels in size: y runs
    // from 1009 to 1059.
    ExpectRect(iconRect.ScreenRect(), {{401, 1009}, {451, 1059}});
    EXPECT_NEAR(panelRect.Width(), 400.0f, 1e-3f);

    // Scaling the panel about its pivot (its top-right corner) takes its children along.
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    layout.Compute(world, {621, 1104}, true);
    // The corner (601, 1084) stays put while the size halves to 100 x 50. The icon shrinks to 25
    // pixels around the new left middle, (501, 1059).
    ExpectRect(panelRect.ScreenRect(), {{501, 1034}, {601, 1084}});
    ExpectRect(iconRect.ScreenRect(), {{501, 1046.5f}, {526, 1071.5f}});
    EXPECT_NEAR(panelRect.Width(), 400.0f, 1e-3f);  // in canvas units it is still as authored
}

TEST_F(UiLayoutPass, DrawsCanvasesBySortOrderAndSkipsDisabledOnes) {
    // Created first but given the higher order, so creation order alone would fail the test.
    GameObject& top = Make("Top");
    top.AddComponent<Canvas>().SortOrder = 5;
    GameObject& bottom = Make("Bottom");
    bottom.AddComponent<Canvas>();
    GameObject& off = Make("Off");
    off.AddComponent<Canvas>().SetEnabled(false);
    UiLayout layout;
    layout.Compute(world, {1242, 2208}, true);
    ASSERT_EQ(layout.Canvases().size(), 2u);
    // The list runs in drawing order: the last canvas ends up on top.
    EXPECT_EQ(layout.Canvases()[0].Target->GetGameObject().Name(), "Bottom");
    EXPECT_EQ(layout.Canvases()[1].Target->GetGameObject().Name(), "Top");
}

}  // namespace
}  // namespace halvorn
