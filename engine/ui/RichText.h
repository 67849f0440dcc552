#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace halvorn {

// One visible piece of a rich text: a character, an inline sprite of the text sprite table, or a line
// break, with the colour it is drawn in.
struct RichTextItem {
    enum class Kind : uint8_t { Character, Sprite, LineBreak };
    Kind Type = Kind::Character;
    uint32_t Value = 0;  // the code point, or the sprite index
    Color Tint = Color::White();
};

// The tags the game writes: "<sprite=N>", "<color=#RRGGBB>" (or #RRGGBBAA) up to "</color>" (nested
// colours return to the outer one), and line breaks. Anything that is not one of these, such as a tag
// that is cut short, a colour that is no colour, or a "</color>" with no colour open, is shown as the text
// it is, so that a typo shows on screen instead of eating the rest of the label. Bytes that are not UTF-8
// show as U+FFFD. `out` is cleared first and may be reused from label to label.
void ParseRichText(std::string_view text, Color baseColor, std::vector<RichTextItem>& out);

// The next code point of UTF-8 text at `offset`, which moves past it.
uint32_t NextCodePoint(std::string_view text, size_t& offset);

}  // namespace halvorn
