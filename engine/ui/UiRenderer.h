#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiSpriteSheet.h"
#include "engine/ui/UiTextLayout.h"

namespace halvorn {

class GameObject;
class World;

struct UiRendererSettings {
    // Where the game's content lives; its fonts/ folder is searched before the font table's folders.
    std::string ContentFolder = "assets";
    UiFontTable Fonts;
    // "<sprite=N>" to a sprite name of the sheet. The project's table (richTextSprites) goes over these.
    std::map<int, std::string> TextSprites{
        {0, "Money"}, {1, "Gem"}, {2, "Bullet"}, {3, "Soldier"}, {4, "Ad"}};
};

// Turns the interface of a world into a draw list each frame: world canvases, then screen canvases,
// each widget in hierarchy order (its image, slider, joystick look, then text). It owns the textures
// the list refers to (the font atlas, with the sprite sheet in it), which live as long as it does. Once its
// lists have grown, building a frame allocates nothing unless the atlas takes new glyphs.
class UiRenderer {
public:
    explicit UiRenderer(UiRendererSettings settings = {});

    // Replaces `out` with the interface of `world` for a picture of `screenSize` pixels.
    void Build(World& world, Vector2 screenSize, UiDrawList& out);

    // Lays the project's table over the default one.
    void SetTextSprites(const std::map<int, std::string>& table);

    UiFontAtlas& Fonts() { return _fonts; }
    const UiSpriteSheet& Sprites() const { return _sprites; }
    const UiLayout& Layout() const { return _layout; }
    const UiTextLayout& Text() const { return _text; }

private:
    // The laid-out interface into `out`.
    void Draw(UiDrawList& out);
    void DrawNode(GameObject& object, const UiRect& rect, Vector2 pixelsPerUnit, UiMeshBuilder& mesh);
    const UiSpriteSheet::Sprite& SpriteNamed(const std::string& name);
    void DrawSprite(const UiSpriteSheet::Sprite& sprite, const UiRect& rect, float pixelsPerUnit, Color tint,
                    UiMeshBuilder& mesh);
    void ResolveTextSprites();

    UiRendererSettings _settings;
    UiFontAtlas _fonts;
    UiSpriteSheet _sprites;
    UiTextLayout _text;
    UiLayout _layout;
    Vector2 _toPicture{1.0f, 1.0f};
    std::vector<Vector2> _fan;
    std::vector<UiTextLayout::VertexRange> _glyphVertices;
    std::unordered_set<std::string> _reportedSprites;
};

}  // namespace halvorn
