/*
 * Turns a label's text into items, gives each item a width, groups the items into lines and adds
 * quads for the visible glyphs and sprites to the mesh. The steps must run in that order, since
 * each reads the member lists the earlier ones filled: advance i belongs to item i, and a line
 * holds indices into both. Measuring and drawing look glyphs up at the same pixel height, so the
 * widths that decide the line breaks match what is drawn.
 */
#include "engine/ui/UiTextLayout.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiMeshBuilder.h"

namespace halvorn {

namespace {

// Inline sprites stand on the baseline's descent and are as tall as the text, plus a little air.
constexpr float SPRITE_GAP = 0.08f;
constexpr uint32_t FIRST_CJK = 0x2E80;

bool IsSpace(const RichTextItem& item) {
    return item.Type == RichTextItem::Kind::Character && (item.Value == ' ' || item.Value == '\t');
}

// A line may start at such an item without a space before it. Nothing here allows a break after
// it, so a word directly behind a sprite stays with the sprite.
bool BreaksBefore(const RichTextItem& item) {
    return item.Type == RichTextItem::Kind::Sprite ||
           (item.Type == RichTextItem::Kind::Character && item.Value >= FIRST_CJK);
}

float HorizontalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return 0.0f;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

float VerticalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            return 1.0f;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return 0.0f;
        default:
            return 0.5f;
    }
}

}  // namespace

const UiSpriteSheet::Sprite* UiTextLayout::TextSprite(uint32_t index) {
    const UiSpriteSheet::Sprite* sprite = index < _textSprites.size() ? _textSprites[index] : nullptr;
    if (sprite) return sprite;
    // Each index is reported once. From 4096 up an index gets the box with no message, so that a
    // huge number in a text cannot make this list huge.
    if (_reportedIndices.size() <= index && index < 4096) _reportedIndices.resize(index + 1, false);
    if (index < _reportedIndices.size() && !_reportedIndices[index]) {
        _reportedIndices[index] = true;
        Log::Warning(
            "The text sprite table has no sprite " + FormatInt(index) + "; it is drawn as a plain box",
            "RichTextLabel");
    }
    return &_sprites->White();
}

void UiTextLayout::Measure(float pixelHeight) {
    _advances.clear();
    for (const RichTextItem& item : _items) {
        float advance = 0.0f;
        if (item.Type == RichTextItem::Kind::Character) {
            if (const UiFontAtlas::Glyph* glyph = _fonts->Find(item.Value, pixelHeight))
                advance = glyph->Advance * pixelHeight / glyph->StepHeight;
        } else if (item.Type == RichTextItem::Kind::Sprite) {
            advance = pixelHeight * (1.0f + SPRITE_GAP);
        }
        // Pushed for line breaks and missing glyphs too, as 0, so that the advances stay in step
        // with the items.
        _advances.push_back(advance);
    }
}

void UiTextLayout::BreakLines(float maxWidth, bool wrap) {
    _lines.clear();
    size_t begin = 0;
    float width = 0.0f;
    size_t lastBreak = SIZE_MAX;  // the first item of the line after a break opportunity
    float widthAtBreak = 0.0f;
    for (size_t i = 0; i < _items.size(); ++i) {
        const RichTextItem& item = _items[i];
        if (item.Type == RichTextItem::Kind::LineBreak) {
            _lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0.0f;
            lastBreak = SIZE_MAX;
            continue;
        }
        if (wrap && i > begin && BreaksBefore(item)) {
            lastBreak = i;
            widthAtBreak = width;
        }
        // Spaces may hang over the edge, and a word with no break before it runs past the edge
        // whole. With advances of 10 and a limit of 35, "aa bb" overflows at the first b (40): the
        // first line keeps items 0 and 1 at width 20, and the second starts at item 3.
        if (wrap && !IsSpace(item) && width + _advances[i] > maxWidth && lastBreak != SIZE_MAX) {
            // The spaces at the break belong to neither line.
            size_t end = lastBreak;
            float endWidth = widthAtBreak;
            while (end > begin && IsSpace(_items[end - 1])) endWidth -= _advances[--end];
            _lines.push_back({begin, end, endWidth});
            begin = lastBreak;
            while (begin < i && IsSpace(_items[begin])) ++begin;
            width = 0.0f;
            // The items between the break and i have already been passed, so their widths are
            // added up again for the new line.
            for (size_t j = begin; j < i; ++j) width += _advances[j];
            lastBreak = SIZE_MAX;
        }
        if (wrap && IsSpace(item)) {
            lastBreak = i + 1;
            widthAtBreak = width + _advances[i];
        }
        width += _advances[i];
    }
    // Pushed even when empty, so there is at least one line and the size() - 1 in Draw cannot wrap
    // around.
    _lines.push_back({begin, _items.size(), width});
}

void UiTextLayout::Draw(const RichTextLabel& label, const UiRect& rect, float pixelsPerUnit,
                        UiMeshBuilder& mesh, std::vector<VertexRange>& glyphVertices) {
    // Cleared before the early return, so that a label that draws nothing does not leave the
    // previous one's items and lines behind.
    _items.clear();
    _lines.clear();
    const float pixelHeight = label.FontSize * pixelsPerUnit;
    if (!_fonts->Loaded() || !(pixelHeight >= 1.0f) || label.Text().empty()) return;
    ParseRichText(label.Text(), label.TextColor, _items);
    Measure(pixelHeight);
    BreakLines(rect.Width(), label.WordWrap);

    const float ascent = _fonts->Ascent(pixelHeight);
    const float descent = _fonts->Descent(pixelHeight);
    const float lineHeight = _fonts->LineHeight(pixelHeight);
    const float blockHeight = ascent + descent + lineHeight * static_cast<float>(_lines.size() - 1);
    const float share = VerticalShare(label.Alignment);
    // With 85 of text in a height of 100 and a share of 0.5, the top lies at 7.5 + 85 = 92.5 above
    // the rectangle's bottom. Text taller than the rectangle makes the spare height negative, so
    // centred text runs over both ends equally.
    const float top = rect.Min.y + (rect.Height() - blockHeight) * share + blockHeight;
    const float across = HorizontalShare(label.Alignment);
    const UiTexture& atlas = _fonts->Texture();
    const UiTexture& sheet = _sprites->Texture();
    const Color spriteTint = Color::White().WithAlpha(label.TextColor.a);

    float baseline = top - ascent;
    for (const Line& line : _lines) {
        float pen = rect.Min.x + (rect.Width() - line.Width) * across;
        for (size_t i = line.Begin; i < line.End; ++i) {
            const RichTextItem& item = _items[i];
            if (item.Type == RichTextItem::Kind::Sprite) {
                const UiSpriteSheet::Sprite* sprite = TextSprite(item.Value);
                // Half the gap goes on each side: at height 50 that is 2 + 50 + 2, the advance of
                // 54 from Measure.
                const float gap = pixelHeight * SPRITE_GAP * 0.5f;
                const UiRect box{{pen + gap, baseline - descent},
                                 {pen + gap + pixelHeight, baseline - descent + pixelHeight}};
                mesh.Quad(sheet, box, _sprites->Uv(*sprite), spriteTint);
            } else if (item.Type == RichTextItem::Kind::Character) {
                const UiFontAtlas::Glyph* glyph = _fonts->Find(item.Value, pixelHeight);
                if (glyph && glyph->Width > 0) {
                    const float k = pixelHeight / glyph->StepHeight;
                    const Vector2 min{pen + glyph->Left * k, baseline + glyph->Bottom * k};
                    const UiRect box{min, min + Vector2{static_cast<float>(glyph->Width),
                                                        static_cast<float>(glyph->Height)} *
                                                    k};
                    const auto first = static_cast<uint32_t>(mesh.VertexCount());
                    // In atlas pixels until the frame is done (see VertexRange).
                    mesh.Quad(atlas, box,
                              {{static_cast<float>(glyph->AtlasX), static_cast<float>(glyph->AtlasY)},
                               {static_cast<float>(glyph->AtlasX + glyph->Width),
                                static_cast<float>(glyph->AtlasY + glyph->Height)}},
                              item.Tint);
                    // A glyph directly after the last range extends it. A sprite's quad in between
                    // starts a new range, because its coordinates are already shares of the atlas
                    // and must not be divided again.
                    if (!glyphVertices.empty() &&
                        glyphVertices.back().First + glyphVertices.back().Count == first)
                        glyphVertices.back().Count += 4;
                    else
                        glyphVertices.push_back({first, 4});
                }
            }
            pen += _advances[i];
        }
        baseline -= lineHeight;
    }
}

}  // namespace halvorn
