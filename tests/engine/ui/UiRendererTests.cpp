/*
 * Builds the draw list for small scenes and inspects its commands, vertices and textures without a
 * graphics device. A test lays out objects in canvas units, calls Build and reads the list, where
 * a drawn image, sprite or glyph is a quad of four vertices. Renderer and list live for the whole
 * test, so repeated builds also show what is cached, reported once or reused. Sprites and glyphs
 * share one texture, which is why several tests expect a single command.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickVisual.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Follows the indices of the commands that use the texture, so vertices drawn with another one do
// not count.
UiRect BoundsOf(const UiDrawList& list, uint32_t textureId) {
    // Starts inside out, so the first vertex sets both corners. If nothing matches it is returned
    // that way, so tests for an empty picture look at the vertices instead.
    UiRect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const UiDrawCommand& command : list.Commands) {
        if (command.TextureId != textureId) continue;
        for (uint32_t i = command.FirstIndex; i < command.FirstIndex + command.IndexCount; ++i) {
            const Vector2 p = list.Vertices[list.Indices[i]].Position;
            bounds.Min = {std::fmin(bounds.Min.x, p.x), std::fmin(bounds.Min.y, p.y)};
            bounds.Max = {std::fmax(bounds.Max.x, p.x), std::fmax(bounds.Max.y, p.y)};
        }
    }
    return bounds;
}

class UiDrawing : public testing::WorldTest {
protected:
    UiRenderer renderer;
    UiDrawList list;
    // Equal to the canvas's reference resolution, so in screen canvases one unit is one pixel and
    // expected numbers need no scaling.
    const Vector2 screen{1242, 2208};

    GameObject& ScreenCanvas() {
        GameObject& canvas = Make("HUD");
        canvas.AddComponent<Canvas>();
        return canvas;
    }
    // Positions count from the parent's bottom-left corner, also when the parent is itself a
    // placed object.
    static RectTransform& Place(GameObject& object, Vector2 center, Vector2 size) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = {0, 0};
        rect.AnchoredPosition = center;
        rect.SizeDelta = size;
        return rect;
    }
    // The list is refilled and not added to, so after several builds it holds the last frame.
    void Build() { renderer.Build(world, screen, list); }
};

TEST_F(UiDrawing, ImagesDrawInHierarchyOrderWithTheirTintAndButtonState) {
    GameObject& canvas = ScreenCanvas();
    GameObject& back = Make("Back", canvas);
    Place(back, {600, 600}, {400, 400});
    back.AddComponent<Image>().Tint = Color{1, 0, 0, 1};
    GameObject& front = Make("Front", back);
    // A child of the red image: its position counts from that image's corner at (400, 400), not
    // from the screen's.
    Place(front, {100, 100}, {50, 50});
    front.AddComponent<Image>().Sprite = "Circle";
    Button& button = front.AddComponent<Button>();
    button.Interactable = false;

    Build();
    ASSERT_EQ(list.Commands.size(), 1u);  // one texture: one command
    ASSERT_EQ(list.Vertices.size(), 8u);
    EXPECT_EQ(list.Vertices[0].Tint, (Color{1, 0, 0, 1}));
    // Vertex 0 is the bottom-left corner: 600 - 400 / 2 = 400 on both axes.
    EXPECT_EQ(list.Vertices[0].Position, (Vector2{400, 400}));
    // The centre is 400 + 100 = 500, and half of 50 less gives 475.
    EXPECT_EQ(list.Vertices[4].Position, (Vector2{475, 475}));  // drawn second, over the first
    // The image keeps its default tint, so the colour seen here comes from the disabled button.
    EXPECT_EQ(list.Vertices[4].Tint, button.DisabledColor);
    ASSERT_EQ(list.Textures.size(), 1u);
    EXPECT_EQ(list.Textures[0], &renderer.Sprites().Texture());

    // A circle's texture coordinates lie inside its own cell of the sheet.
    const UiSpriteSheet::Sprite* circle = renderer.Sprites().Find("Circle");
    ASSERT_TRUE(circle);
    // Texture coordinates are fractions of the texture's width; multiplying turns them back into
    // pixels, the unit of the sprite's X and Width.
    const float u = list.Vertices[4].Uv.x * static_cast<float>(renderer.Sprites().Texture().Width);
    EXPECT_GE(u, static_cast<float>(circle->X));
    EXPECT_LE(u, static_cast<float>(circle->X + circle->Width));
}

TEST_F(UiDrawing, AnUnknownSpriteIsReportedOnceAndDrawnAsAPlainRectangle) {
    LogCapture log;
    GameObject& canvas = ScreenCanvas();
    GameObject& icon = Make("Icon", canvas);
    Place(icon, {100, 100}, {50, 50});
    icon.AddComponent<Image>().Sprite = "NoSuchSprite";
    Build();
    // The second build must find the name already reported, or a missing sprite would fill the log
    // frame after frame.
    Build();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("NoSuchSprite"));
    ASSERT_EQ(list.Vertices.size(), 4u);
    const UiUvRect white = renderer.Sprites().Uv(renderer.Sprites().White());
    // Vertex 3 is the top-left corner. The plain rectangle samples the sheet's white sprite, so it
    // needs no texture of its own.
    EXPECT_EQ(list.Vertices[3].Uv, white.TopLeft);
}

TEST_F(UiDrawing, PartlyFilledImagesDrawOnlyTheirFill) {
    GameObject& canvas = ScreenCanvas();
    GameObject& bar = Make("Bar", canvas);
    Place(bar, {300, 100}, {200, 40});
    Image& image = bar.AddComponent<Image>();
    image.FillAmount = 0.25f;
    Build();
    // The bar spans x 200 to 400; a quarter of its 200 units is 50, so it ends at 250 with its
    // full height.
    EXPECT_EQ(BoundsOf(list, UiSpriteSheet::TEXTURE_ID), (UiRect{{200, 80}, {250, 120}}));
    image.FillAmount = 0.0f;
    Build();
    // An empty fill adds no quad at all, not one of zero width.
    EXPECT_TRUE(list.Vertices.empty());
}

TEST_F(UiDrawing, RichTextShowsGlyphsAndInlineSpritesInOrder) {
    GameObject& canvas = ScreenCanvas();
    GameObject& labelObject = Make("Price", canvas);
    Place(labelObject, {600, 1000}, {800, 200});
    RichTextLabel& label = labelObject.AddComponent<RichTextLabel>();
    label.FontSize = 60;
    label.SetText("<sprite=0>25\n<sprite=4><color=#932DFF>免费</color>");
    Build();

    // Sprite, glyph, glyph | sprite, glyph, glyph, all from the one atlas texture: one command.
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].TextureId, UiFontAtlas::TEXTURE_ID);
    // Two sprites and four characters make six quads; the line break and the colour tags produce
    // none.
    ASSERT_EQ(list.Vertices.size(), 6u * 4u);
    const UiTexture& atlas = renderer.Sprites().Texture();
    // Names the sprite whose cell holds the quad's first corner, and calls anything outside the
    // cells a glyph. Both ends of the range are included because that corner lies exactly on the
    // cell's edge.
    const auto spriteOf = [&](size_t quad) -> std::string {
        const Vector2 uv = list.Vertices[quad * 4].Uv;
        const float x = uv.x * static_cast<float>(atlas.Width);
        const float y = uv.y * static_cast<float>(atlas.Height);
        for (const UiSpriteSheet::Sprite& sprite : renderer.Sprites().Sprites()) {
            if (x >= static_cast<float>(sprite.X) && x <= static_cast<float>(sprite.X + sprite.Width) &&
                y >= static_cast<float>(sprite.Y) && y <= static_cast<float>(sprite.Y + sprite.Height))
                return sprite.Name;
        }
        return "glyph";
    };
    // The numbers in the tags select sprites: 0 is "Money" and 4 is "Ad".
    const std::vector<std::string> order{"Money", "glyph", "glyph", "Ad", "glyph", "glyph"};
    for (size_t quad = 0; quad < order.size(); ++quad) EXPECT_EQ(spriteOf(quad), order[quad]) << quad;
    ASSERT_EQ(renderer.Text().Lines().size(), 2u);
    // The CJK glyphs carry their colour and point into the atlas where the fallback font's glyphs are.
    const UiVertex& cjk = list.Vertices[4 * 4];
    // Quad 4 is the first character after the second sprite, inside the colour tag.
    EXPECT_EQ(cjk.Tint.ToHex(false), "#932DFF");
    EXPECT_GE(cjk.Uv.x, 0.0f);
    EXPECT_LE(cjk.Uv.y, 1.0f);
    EXPECT_EQ(renderer.Fonts().FontIndexOf(0x514D), 1);
    // Centred: the first line is above the second, both inside the label's rectangle horizontally.
    const UiRect text = BoundsOf(list, UiFontAtlas::TEXTURE_ID);
    // The label is 800 wide around x 600, so its edges are at 200 and 1000.
    EXPECT_GT(text.Min.x, 200.0f);
    EXPECT_LT(text.Max.x, 1000.0f);
    // The tolerance is one font size, as the bounds follow the drawn shapes and not the line
    // boxes.
    EXPECT_NEAR(text.Center().y, 1000.0f, 60.0f);
}

TEST_F(UiDrawing, LabelsWithIconsOverTheirPanelsBatchIntoOneCommand) {
    // Forty price labels as a base shows them: a panel, a coin and the price, each drawn in turn.
    GameObject& canvas = ScreenCanvas();
    // Panels and texts alternate here, so separate textures for sprites and glyphs would break the
    // batch at nearly each step.
    for (int i = 0; i < 40; ++i) {
        GameObject& price = Make("Price", canvas);
        // Five columns, with the row from integer division: item 7 is column 2 of row 1, centred
        // at (630, 420). Panels 220 wide at steps of 240 do not overlap.
        Place(price,
              {150.0f + 240.0f * static_cast<float>(i % 5), 200.0f + 220.0f * static_cast<float>(i / 5)},
              {220, 100});
        price.AddComponent<Image>().Sprite = "RoundedRect";
        price.AddComponent<RichTextLabel>().SetText("<sprite=0>" + std::to_string(100 + i * 7) +
                                                    " <sprite=1>");
    }
    Build();
    EXPECT_EQ(list.Commands.size(), 1u);
    ASSERT_EQ(list.Textures.size(), 1u);
    EXPECT_EQ(list.Textures[0], &renderer.Fonts().Texture());
    // Every panel and icon still samples its own sprite of the sheet's block.
    const UiUvRect coin = renderer.Sprites().Uv(*renderer.Sprites().Find("Money"));
    // Counts one corner per quad, so a coin adds one; the comparison is exact because the
    // coordinates come from the same Uv call.
    int coins = 0;
    for (const UiVertex& vertex : list.Vertices) coins += vertex.Uv == coin.TopLeft ? 1 : 0;
    EXPECT_EQ(coins, 40);
}

TEST_F(UiDrawing, AGlyphThatGrowsTheAtlasLeavesTheSpritesWhereTheyAre) {
    // Large CJK glyphs fill the atlas until it grows while the frame is built, after the panel's
    // coordinates were first worked out.
    GameObject& canvas = ScreenCanvas();
    GameObject& panel = Make("Panel", canvas);
    Place(panel, {600, 1000}, {1200, 2000});
    panel.AddComponent<Image>().Sprite = "Circle";
    std::string text;
    // Writes each code point as three UTF-8 bytes by hand: 0x4E00 becomes E4 B8 80. This form
    // holds from 0x0800 to 0xFFFF, which covers the range used.
    for (uint32_t c = 0x4E00; c < 0x4E00 + 20; ++c) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    GameObject& words = Make("Text", panel);
    Place(words, {600, 1000}, {1200, 400});
    RichTextLabel& label = words.AddComponent<RichTextLabel>();
    label.FontSize = 150;
    label.SetText(text);
    // Taken before Build, since glyphs are drawn into the atlas when a label first needs them.
    const int height = renderer.Fonts().Texture().Height;
    Build();
    // Guards the test's own premise: without growth the checks below would prove nothing.
    ASSERT_GT(renderer.Fonts().Texture().Height, height) << "the atlas grew during the frame";
    const UiUvRect circle = renderer.Sprites().Uv(*renderer.Sprites().Find("Circle"));
    // The panel is drawn first, before the growth. Coordinates are fractions of the texture's
    // size, so ones left over from the smaller atlas would now point at the wrong rows.
    EXPECT_EQ(list.Vertices[0].Uv, (Vector2{circle.TopLeft.x, circle.BottomRight.y}));
    EXPECT_EQ(list.Vertices[2].Uv, (Vector2{circle.BottomRight.x, circle.TopLeft.y}));
}

TEST_F(UiDrawing, WrappingBreaksAtSpacesWithinTheWidth) {
    GameObject& canvas = ScreenCanvas();
    GameObject& labelObject = Make("Tip", canvas);
    Place(labelObject, {600, 1000}, {300, 400});
    RichTextLabel& label = labelObject.AddComponent<RichTextLabel>();
    label.FontSize = 40;
    label.Alignment = TextAlignment::TopLeft;
    label.SetText("walk over the money to pick it up");
    Build();
    // Without WordWrap the text stays on one line, however far it runs past the 300 units of the
    // label.
    EXPECT_EQ(renderer.Text().Lines().size(), 1u);
    label.WordWrap = true;
    Build();
    // Lines describes the label laid out last, which is this one as the scene has no other.
    const auto& lines = renderer.Text().Lines();
    ASSERT_GT(lines.size(), 1u);
    for (const auto& line : lines) EXPECT_LE(line.Width, 300.0f);
    // The label's left edge is 600 - 150 = 450; the 5 pixels allow for glyph shapes that reach
    // slightly past their origin.
    EXPECT_GE(BoundsOf(list, UiFontAtlas::TEXTURE_ID).Min.x, 450.0f - 5.0f);
}

TEST_F(UiDrawing, AWorldLabelFollowsItsObjectOnScreen) {
    GameObject& cameraObject = Make("Main Camera");
    cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    GameObject& area = Make("Area");
    area.GetTransform().SetPosition({0, 0, 0});
    GameObject& label = Make("Price", area);
    // The canvas sits on a child of the area, so moving the area is enough to move the label.
    Canvas& canvas = label.AddComponent<Canvas>();
    canvas.RenderMode = CanvasRenderMode::World;
    canvas.WorldScaling = CanvasWorldScaling::ConstantPixelSize;
    Place(label, {0, 0}, {200, 100});
    label.AddComponent<Image>();
    Frames(1);

    Build();
    Camera& camera = *cameraObject.GetComponent<Camera>();
    // The label has no offset from its parent, so its centre should fall on the area's own screen
    // point.
    const Vector3 centre = camera.WorldToScreenPoint(area.GetTransform().Position());
    UiRect drawn = BoundsOf(list, UiSpriteSheet::TEXTURE_ID);
    EXPECT_NEAR(drawn.Center().x, centre.x, 1e-2f);
    EXPECT_NEAR(drawn.Center().y, centre.y, 1e-2f);
    EXPECT_NEAR(drawn.Width(), 200.0f, 1e-2f);

    area.GetTransform().SetPosition({2, 1, 0});
    Build();
    const Vector3 moved = camera.WorldToScreenPoint(area.GetTransform().Position());
    drawn = BoundsOf(list, UiSpriteSheet::TEXTURE_ID);
    // Makes sure the move is large enough on screen that a label left behind would fail the next
    // checks.
    EXPECT_GT(moved.x, centre.x + 50);
    EXPECT_NEAR(drawn.Center().x, moved.x, 1e-2f);
    EXPECT_NEAR(drawn.Center().y, moved.y, 1e-2f);
    EXPECT_NEAR(drawn.Width(), 200.0f, 1e-2f);  // a constant pixel size

    // Scaled by distance, twice as far is half as large.
    canvas.WorldScaling = CanvasWorldScaling::ByDistance;
    Build();
    const float near = BoundsOf(list, UiSpriteSheet::TEXTURE_ID).Width();
    // The camera goes from 10 to 20 units away from the area at z 0, so its width should halve.
    cameraObject.GetTransform().SetPosition({0, 0, -20});
    Build();
    EXPECT_NEAR(BoundsOf(list, UiSpriteSheet::TEXTURE_ID).Width(), near * 0.5f, 0.5f);

    // Behind the camera it is not drawn.
    cameraObject.GetTransform().SetPosition({0, 0, 10});
    Build();
    EXPECT_TRUE(list.Vertices.empty());
}

TEST_F(UiDrawing, TheJoystickLookShowsWhereTheDragIs) {
    GameObject& canvas = ScreenCanvas();
    Make("Look", canvas).AddComponent<JoystickVisual>();
    OnScreenJoystick& joystick = Make("Joystick").AddComponent<OnScreenJoystick>();
    Frames(1);
    Build();
    // With no finger down the look adds nothing, not even a faded base.
    EXPECT_TRUE(list.Vertices.empty());

    world.GetInput().SetPointerPosition({600, 600});
    world.GetInput().SetPointerButton(0, true);
    // This frame lets the joystick take the press at (600, 600) as its centre; moving before it
    // would start the drag elsewhere.
    Frames(1);
    world.GetInput().SetPointerPosition({900, 600});
    Frames(1);
    Build();
    // Two quads: the base first, then the knob over it.
    ASSERT_EQ(list.Vertices.size(), 8u);
    const float radius = joystick.ScreenRadius();
    // The base is centred on the press and reaches one radius each way, so its bottom-left corner
    // is the press point minus the radius.
    EXPECT_EQ(list.Vertices[0].Position, (Vector2{600 - radius, 600 - radius}));
    // Vertices 4 and 6 are opposite corners of the knob, so their mean is its centre whatever its
    // size.
    const Vector2 knob = (list.Vertices[4].Position + list.Vertices[6].Position) * 0.5f;
    EXPECT_NEAR(knob.x, 600 + radius, 1e-3f);  // held at the rim
}

TEST_F(UiDrawing, ASteadyFrameAllocatesNothing) {
    GameObject& canvas = ScreenCanvas();
    for (int i = 0; i < 5; ++i) {
        GameObject& row = Make("Row", canvas);
        Place(row, {300, 300.0f + 150.0f * static_cast<float>(i)}, {400, 120});
        row.AddComponent<Image>().Sprite = "RoundedRect";
        row.AddComponent<RichTextLabel>().SetText("<sprite=0><color=#E74C3C>1.2K</color> 免费");
    }
    GameObject& ring = Make("Ring", canvas);
    Place(ring, {800, 800}, {200, 200});
    Image& fill = ring.AddComponent<Image>();
    fill.Method = FillMethod::Radial;
    fill.FillAmount = 0.6f;
    // Two builds to warm up: glyphs get drawn and the buffers reach their size before counting
    // starts.
    Build();
    Build();
    testing::ScopedAllocationCount allocations;
    // The frame is steady but not identical: a changed fill must be rebuilt in the memory already
    // held.
    fill.FillAmount = 0.3f;
    Build();
    EXPECT_EQ(allocations.Count(), 0u);
    // An empty list would also allocate nothing, so this shows that the counted build really drew
    // the scene.
    EXPECT_FALSE(list.Vertices.empty());
}

}  // namespace
}  // namespace halvorn
