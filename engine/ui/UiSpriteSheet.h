#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

// The interface's own sprites, drawn in code into one texture: shapes to build widgets from
// ("White", "RoundedRect", "Circle", "Ring", "JoystickBase", "JoystickKnob", "Close", "Settings") and the
// icons of the text sprite table ("Money", "Gem", "Bullet", "Soldier", "Ad"). Shapes are white, to be
// tinted; icons carry their own colours. The sheet lives in a block of the font atlas: one texture for
// the whole interface, so that panels, icons and text in between draw as one command.
class UiSpriteSheet {
public:
    static constexpr uint32_t TEXTURE_ID = UiFontAtlas::TEXTURE_ID;

    struct Sprite {
        std::string Name;
        int X = 0;  // pixels of the sheet, rows from the top
        int Y = 0;
        int Width = 0;
        int Height = 0;
        // Edge width in sheet pixels that stays unstretched when the sprite is drawn larger (nine
        // slices); 0 stretches the whole sprite.
        int Border = 0;
    };

    // Draws the sheet into `atlas`, which must outlive it; best made before any glyph, so that the
    // sheet takes the atlas's first rows.
    explicit UiSpriteSheet(UiFontAtlas& atlas);

    // Null for a name the sheet does not have.
    const Sprite* Find(std::string_view name) const;
    const Sprite& White() const { return _sprites.front(); }
    // Half a pixel in from the sprite's edge, so that filtering never reaches the neighbouring sprite.
    // Shares of the atlas's size as it is now: a glyph that grows the atlas moves them.
    UiUvRect Uv(const Sprite& sprite) const;
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    const UiTexture& Texture() const { return _atlas->Texture(); }

private:
    const UiFontAtlas* _atlas;
    std::vector<Sprite> _sprites;
};

}  // namespace halvorn
