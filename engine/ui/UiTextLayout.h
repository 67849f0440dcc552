#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSpriteSheet.h"

namespace halvorn {

class RichTextLabel;
class UiFontAtlas;
class UiMeshBuilder;

// Lays a label's rich text out in its rectangle (lines, wrapping, alignment) and draws it: glyphs from
// the font atlas, "<sprite=N>" from the text sprite table. Its lists are kept from label to label.
class UiTextLayout {
public:
    // Where in the draw list glyph vertices went, with texture coordinates still in atlas pixels: the
    // atlas may grow while a frame is built, so they are divided by its size only once the frame is done.
    struct VertexRange {
        uint32_t First;
        uint32_t Count;
    };

    UiTextLayout(UiFontAtlas& fonts, const UiSpriteSheet& sprites) : _fonts(&fonts), _sprites(&sprites) {}

    // The sprite for each index of "<sprite=N>"; null where the table has a name the sheet lacks.
    void SetTextSprites(std::vector<const UiSpriteSheet::Sprite*> sprites) {
        _textSprites = std::move(sprites);
    }

    void Draw(const RichTextLabel& label, const UiRect& rect, float pixelsPerUnit, UiMeshBuilder& mesh,
              std::vector<VertexRange>& glyphVertices);

    // The parsed items of the last label drawn, for tests and tools.
    const std::vector<RichTextItem>& Items() const { return _items; }
    // Per line of the last label: its first item, one past its last, and its width in pixels.
    struct Line {
        size_t Begin;
        size_t End;
        float Width;
    };
    const std::vector<Line>& Lines() const { return _lines; }

private:
    void Measure(float pixelHeight);
    void BreakLines(float maxWidth, bool wrap);
    const UiSpriteSheet::Sprite* TextSprite(uint32_t index);

    UiFontAtlas* _fonts;
    const UiSpriteSheet* _sprites;
    std::vector<const UiSpriteSheet::Sprite*> _textSprites;
    std::vector<bool> _reportedIndices;
    std::vector<RichTextItem> _items;
    std::vector<float> _advances;
    std::vector<Line> _lines;
};

}  // namespace halvorn
