#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

// The interface's own sprites, drawn in code into one texture: shapes to build widgets from
// ("White", "RoundedRect", "Circle", "Ring", "JoystickBase", "JoystickKnob", "Close", "Settings") and the
// icons of the text sprite table ("Money", "Gem", "Bullet", "Soldier", "Ad"). Shapes are white, to be
// tinted; icons carry their own colours.
class UiSpriteSheet {
public:
    static constexpr uint32_t TEXTURE_ID = 2;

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

    UiSpriteSheet();

    // Null for a name the sheet does not have.
    const Sprite* Find(std::string_view name) const;
    const Sprite& White() const { return _sprites.front(); }
    // Half a pixel in from the sprite's edge, so that filtering never reaches the neighbouring sprite.
    UiUvRect Uv(const Sprite& sprite) const;
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    const UiTexture& Texture() const { return _texture; }

private:
    std::vector<Sprite> _sprites;
    UiTexture _texture;
};

}  // namespace halvorn
