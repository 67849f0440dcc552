/*
 * Turns a laid-out world into a draw list of textured triangles. Build computes the layout, world
 * canvases included, and Draw walks its nodes in draw order, with DrawNode emitting the visuals of
 * each object. Sprites, fills and text go through one mesh builder, so the order of calls is the
 * order of painting. Glyph coordinates stay in atlas pixels during the walk and are scaled at its
 * end, when the atlas has its final height for that walk.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/JoystickVisual.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"

namespace halvorn {

namespace {

// A slider's track is this share of its height; its handle is as tall as the slider.
constexpr float TRACK_SHARE = 0.4f;

UiRect Around(Vector2 center, float radius) {
    return {center - Vector2{radius, radius}, center + Vector2{radius, radius}};
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. The fonts
// read the settings, the sprites take the fonts and the text takes both, so the declarations must
// keep to that order.
UiRenderer::UiRenderer(UiRendererSettings settings)
    : _settings(std::move(settings)),
      _fonts(_settings.Fonts, _settings.ContentFolder),
      _sprites(_fonts),
      _text(_fonts, _sprites) {
    ResolveTextSprites();
}

void UiRenderer::SetTextSprites(const std::map<int, std::string>& table) {
    // Entries are merged by index: those the new table does not mention keep their earlier sprite.
    for (const auto& [index, name] : table) _settings.TextSprites[index] = name;
    ResolveTextSprites();
}

void UiRenderer::ResolveTextSprites() {
    std::vector<const UiSpriteSheet::Sprite*> byIndex;
    for (const auto& [index, name] : _settings.TextSprites) {
        // The index becomes a position in a vector, so negative ones cannot be kept.
        if (index < 0) continue;
        if (byIndex.size() <= static_cast<size_t>(index))
            byIndex.resize(static_cast<size_t>(index) + 1, nullptr);
        // Gaps stay null: a table with only index 5 gives six entries, the first five of them
        // null. A name without a sprite gives the white one, not null.
        byIndex[static_cast<size_t>(index)] = &SpriteNamed(name);
    }
    _text.SetTextSprites(std::move(byIndex));
}

const UiSpriteSheet::Sprite& UiRenderer::SpriteNamed(const std::string& name) {
    // An image without a sprite name is an ordinary plain rectangle and is not reported.
    if (name.empty()) return _sprites.White();
    if (const UiSpriteSheet::Sprite* sprite = _sprites.Find(name)) return *sprite;
    // The insertion succeeds only the first time, so a missing name is logged once and not every
    // frame.
    if (_reportedSprites.insert(name).second)
        Log::Warning("No interface sprite is called \"" + name + "\"; it is drawn as a plain rectangle",
                     "UiRenderer");
    return _sprites.White();
}

void UiRenderer::Build(World& world, Vector2 screenSize, UiDrawList& out) {
    const Input& input = world.GetInput();
    // The joystick's positions are in Input's pixels; this maps them to the picture. A screen 1920
    // wide drawn into a picture 960 wide gives 0.5.
    _toPicture = {screenSize.x / static_cast<float>(input.ScreenWidth()),
                  screenSize.y / static_cast<float>(input.ScreenHeight())};
    _layout.Compute(world, screenSize, true);
    const int atlasHeight = _fonts.Texture().Height;
    // Draw empties the list and the glyph ranges before it starts, so it can be repeated without
    // doubling anything.
    Draw(out);
    // Sprite coordinates are shares of the atlas's height, which a glyph new to this frame may have
    // grown after some of them were worked out: once more, now that every glyph has its place.
    if (_fonts.Texture().Height != atlasHeight) Draw(out);
}

void UiRenderer::Draw(UiDrawList& out) {
    out.Clear();
    // Ranges left from an earlier walk would refer to vertices that have been cleared.
    _glyphVertices.clear();
    UiMeshBuilder mesh(out);
    for (const UiLayout::CanvasPass& pass : _layout.Canvases()) {
        for (size_t i = pass.FirstNode; i < pass.FirstNode + pass.NodeCount; ++i) {
            const UiLayout::Node& node = _layout.Nodes()[i];
            DrawNode(*node.Object, node.Rect, node.PixelsPerUnit, mesh);
        }
    }
    // The size is read only after the walk, because drawing a label may make the atlas grow. A
    // glyph at pixel 128 of a width of 512 then gets u = 0.25.
    const UiTexture& atlas = _fonts.Texture();
    const Vector2 perPixel{1.0f / static_cast<float>(atlas.Width), 1.0f / static_cast<float>(atlas.Height)};
    for (const UiTextLayout::VertexRange& range : _glyphVertices) {
        for (uint32_t v = range.First; v < range.First + range.Count; ++v)
            out.Vertices[v].Uv = Vector2::Scale(out.Vertices[v].Uv, perPixel);
    }
}

void UiRenderer::DrawSprite(const UiSpriteSheet::Sprite& sprite, const UiRect& rect, float pixelsPerUnit,
                            Color tint, UiMeshBuilder& mesh) {
    const UiTexture& sheet = _sprites.Texture();
    const UiUvRect uv = _sprites.Uv(sprite);
    if (sprite.Border <= 0) return mesh.Quad(sheet, rect, uv, tint);
    // Nine slices: corners keep their size, edges stretch one way, the middle both.
    const float border = Mathf::Min(static_cast<float>(sprite.Border) * pixelsPerUnit,
                                    Mathf::Min(rect.Width(), rect.Height()) * 0.5f);
    // The border is taken in texels here but in scaled pixels on screen, which is how corners keep
    // their proportions. On screen it is capped at half the shorter side: 12 at a scale of 2 would
    // be 24, but a rectangle 30 high allows 15.
    const float uvBorderX = static_cast<float>(sprite.Border) / static_cast<float>(sheet.Width);
    const float uvBorderY = static_cast<float>(sprite.Border) / static_cast<float>(sheet.Height);
    const float xs[4] = {rect.Min.x, rect.Min.x + border, rect.Max.x - border, rect.Max.x};
    const float ys[4] = {rect.Max.y, rect.Max.y - border, rect.Min.y + border, rect.Min.y};  // top down
    const float us[4] = {uv.TopLeft.x, uv.TopLeft.x + uvBorderX, uv.BottomRight.x - uvBorderX,
                         uv.BottomRight.x};
    const float vs[4] = {uv.TopLeft.y, uv.TopLeft.y + uvBorderY, uv.BottomRight.y - uvBorderY,
                         uv.BottomRight.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // ys and vs both run from the top down, so the lower edge of a slice is at row + 1.
            const UiRect part{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            // When the border has been capped the middle row or column has no extent, and its
            // slices are skipped.
            if (!(part.Width() > 0) || !(part.Height() > 0)) continue;
            mesh.Quad(sheet, part, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint);
        }
    }
}

// The order of the checks is the order of painting within one object: image, slider, joystick,
// then label on top.
void UiRenderer::DrawNode(GameObject& object, const UiRect& rect, Vector2 pixelsPerUnit,
                          UiMeshBuilder& mesh) {
    if (const Image* image = object.GetComponent<Image>(); image && image->Enabled()) {
        Color tint = image->Tint;
        // Only a button on the same object tints the image; one on a parent does not.
        if (const Button* button = object.GetComponent<Button>()) tint = tint * button->StateColor();
        const UiSpriteSheet::Sprite& sprite = SpriteNamed(image->Sprite);
        if (image->FillAmount >= 1.0f) {
            DrawSprite(sprite, rect, pixelsPerUnit.y, tint, mesh);
        } else {
            // A partly filled image is cut from the whole sprite stretched over the rectangle, so
            // its border is not kept as it is at full fill. _fan is a buffer reused between
            // images.
            ImageFillFan(rect, image->Method, image->FillOrigin, image->FillClockwise, image->FillAmount,
                         _fan);
            mesh.Fan(_sprites.Texture(), _fan, rect, _sprites.Uv(sprite), tint);
        }
    }
    if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->Enabled()) {
        const float middle = rect.Center().y;
        // Half the track's thickness: a slider 40 high gets 40 * 0.4 * 0.5 = 8 on either side of
        // the middle, so a track of 16.
        const float half = rect.Height() * TRACK_SHARE * 0.5f;
        // The handle's centre: in a slider 200 wide, a value of 0.25 lies 50 from the left edge.
        // At either end half of the handle reaches beyond the rectangle.
        const float at = rect.Min.x + rect.Width() * slider->NormalizedValue();
        const UiSpriteSheet::Sprite& track = SpriteNamed("RoundedRect");
        // The border is drawn at a quarter of the usual scale.
        DrawSprite(track, {{rect.Min.x, middle - half}, {rect.Max.x, middle + half}}, pixelsPerUnit.y * 0.25f,
                   slider->TrackColor, mesh);
        if (at > rect.Min.x)
            DrawSprite(track, {{rect.Min.x, middle - half}, {at, middle + half}}, pixelsPerUnit.y * 0.25f,
                       slider->FillColor, mesh);
        DrawSprite(SpriteNamed("Circle"), Around({at, middle}, rect.Height() * 0.5f), pixelsPerUnit.y,
                   slider->HandleColor, mesh);
    }
    if (JoystickVisual* visual = object.GetComponent<JoystickVisual>(); visual && visual->Enabled()) {
        const OnScreenJoystick* joystick = visual->Joystick();
        if (joystick && joystick->IsActiveAndEnabled() && (joystick->IsDragging() || visual->ShowWhenIdle)) {
            // One scale serves for the radius so that the base stays round even if the picture has
            // other proportions than the screen.
            const float radius = joystick->ScreenRadius() * _toPicture.y;
            // The position comes from the joystick itself, not from this node's rectangle, so the
            // visual follows the stick wherever its object is laid out.
            const Vector2 center = Vector2::Scale(joystick->Center(), _toPicture);
            const Vector2 knob = Vector2::Scale(joystick->KnobPosition(), _toPicture);
            DrawSprite(SpriteNamed(visual->BaseSprite), Around(center, radius), pixelsPerUnit.y,
                       visual->BaseColor, mesh);
            DrawSprite(SpriteNamed(visual->KnobSprite), Around(knob, radius * visual->KnobScale),
                       pixelsPerUnit.y, visual->KnobColor, mesh);
        }
    }
    // The label receives _glyphVertices along with the mesh, so that Draw knows afterwards which
    // vertices still need their coordinates scaled.
    if (const RichTextLabel* label = object.GetComponent<RichTextLabel>(); label && label->Enabled())
        _text.Draw(*label, rect, pixelsPerUnit.y, mesh, _glyphVertices);
}

}  // namespace halvorn
