/*
 * Breaks tagged UTF-8 text into a flat list of items that each carry their colour, so a reader of
 * the list needs no knowledge of tags. At each '<' the parser tries a sprite, an opening colour
 * and a closing colour in turn; what matches none falls through to the decoder and comes out as a
 * plain character. Every round moves the offset on by at least one byte, so the loop ends on any
 * input.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace halvorn {

namespace {

constexpr uint32_t REPLACEMENT_CHARACTER = 0xFFFD;
// Keeps the index at 999999 or below, well within 32 bits. A seventh digit stands where the '>'
// must be, so the tag is refused.
constexpr size_t MAX_SPRITE_DIGITS = 6;
// With this many colours open, a further opening tag is shown as text, which keeps writes inside
// the fixed array.
constexpr size_t MAX_COLOUR_DEPTH = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The sprite index of "<sprite=N>" at the start of `text`, and the tag's length.
bool ReadSpriteTag(std::string_view text, uint32_t& index, size_t& length) {
    constexpr std::string_view OPEN = "<sprite=";
    if (!text.starts_with(OPEN)) return false;
    size_t end = OPEN.size();
    uint32_t value = 0;
    while (end < text.size() && IsDigit(text[end]) && end - OPEN.size() < MAX_SPRITE_DIGITS)
        value = value * 10 + static_cast<uint32_t>(text[end++] - '0');
    // Refuses a tag with no digits, one that is cut short and one with anything else before the
    // '>'. The outputs are written only after this, so a refusal leaves them untouched.
    if (end == OPEN.size() || end >= text.size() || text[end] != '>') return false;
    index = value;
    length = end + 1;
    return true;
}

bool ReadColourTag(std::string_view text, Color& colour, size_t& length) {
    constexpr std::string_view OPEN = "<color=";
    if (!text.starts_with(OPEN)) return false;
    const size_t close = text.find('>', OPEN.size());
    if (close == std::string_view::npos) return false;
    std::optional<Color> parsed = Color::FromHex(text.substr(OPEN.size(), close - OPEN.size()));
    if (!parsed) return false;
    colour = *parsed;
    length = close + 1;
    return true;
}

}  // namespace

uint32_t NextCodePoint(std::string_view text, size_t& offset) {
    // The offset must be below the text's size: nothing checks it before this read.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    int continuation = 0;
    uint32_t value = 0;
    // The smallest value that needs this many bytes. A lower result is an overlong form: C0 80
    // decodes to 0, below 0x80, and is replaced.
    uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 0; i < continuation; ++i) {
        if (offset >= text.size()) return REPLACEMENT_CHARACTER;
        const auto next = static_cast<unsigned char>(text[offset]);
        // The byte that breaks the sequence is not consumed, so it is decoded by itself next: E2
        // 41 gives one replacement and then 'A'.
        if ((next & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        // Each continuation byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        value = (value << 6) | (next & 0x3F);
        ++offset;
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < minimum || value > 0x10FFFF || surrogate ? REPLACEMENT_CHARACTER : value;
}

void ParseRichText(std::string_view text, Color baseColor, std::vector<RichTextItem>& out) {
    out.clear();
    Color colours[MAX_COLOUR_DEPTH];
    size_t depth = 0;
    auto current = [&] { return depth == 0 ? baseColor : colours[depth - 1]; };
    size_t offset = 0;
    while (offset < text.size()) {
        const std::string_view rest = text.substr(offset);
        if (rest[0] == '<') {
            uint32_t sprite = 0;
            Color colour;
            size_t length = 0;
            if (ReadSpriteTag(rest, sprite, length)) {
                out.push_back({RichTextItem::Kind::Sprite, sprite, current()});
                offset += length;
                continue;
            }
            if (depth < MAX_COLOUR_DEPTH && ReadColourTag(rest, colour, length)) {
                // Alpha is multiplied with the base colour's, not the enclosing tag's, so nesting
                // does not fade text further: a tag alpha of 0.8 on a base of 0.5 gives 0.4 at any
                // depth.
                colours[depth++] = colour.WithAlpha(colour.a * baseColor.a);
                offset += length;
                continue;
            }
            constexpr std::string_view CLOSE_COLOUR = "</color>";
            if (depth > 0 && rest.starts_with(CLOSE_COLOUR)) {
                --depth;
                offset += CLOSE_COLOUR.size();
                continue;
            }
        }
        // Dropped so that a "\r\n" ending makes a single line break.
        if (rest[0] == '\r') {
            ++offset;
            continue;
        }
        if (rest[0] == '\n') {
            out.push_back({RichTextItem::Kind::LineBreak, '\n', current()});
            ++offset;
            continue;
        }
        const uint32_t codePoint = NextCodePoint(text, offset);
        out.push_back({RichTextItem::Kind::Character, codePoint, current()});
    }
}

}  // namespace halvorn
