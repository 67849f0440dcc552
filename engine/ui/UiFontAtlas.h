#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace halvorn {

// Which font files the interface draws with, in the order a character is looked for in them: the first
// covers Latin, digits and signs, the next ones what it lacks (CJK). A file is looked for in each folder
// in turn; the content folder's fonts/ comes first, so that a phone build can bundle its own.
struct UiFontTable {
    std::vector<std::string> Files{"DejaVuSans.ttf", "DroidSansFallbackFull.ttf"};
    std::vector<std::string> Folders{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/droid",
                                     "/usr/share/fonts/truetype"};
};

// The fonts of a table and the atlas texture their glyphs are drawn into, on demand: a glyph is
// rasterised the first time it is asked for at a size step, and drawn scaled for sizes near it. The
// atlas grows in height when it is full (its Version bumps at every change of its pixels).
class UiFontAtlas {
public:
    static constexpr uint32_t TEXTURE_ID = 1;

    struct Glyph {
        // Pixels of the atlas (rows from the top); empty for blank characters such as spaces.
        int AtlasX = 0;
        int AtlasY = 0;
        int Width = 0;
        int Height = 0;
        // At the size step it was drawn at, y up from the baseline: the bitmap's corners and the advance.
        float Left = 0.0f;
        float Bottom = 0.0f;
        float Advance = 0.0f;
        float StepHeight = 1.0f;
        int FontIndex = -1;  // -1: no font has it; the first font's missing-glyph box is drawn
    };

    UiFontAtlas(const UiFontTable& table, std::string_view contentFolder);
    ~UiFontAtlas();
    UiFontAtlas(const UiFontAtlas&) = delete;
    UiFontAtlas& operator=(const UiFontAtlas&) = delete;

    // The path a font file is found at, or empty.
    static std::string FindFontFile(std::string_view file, std::string_view contentFolder,
                                    const std::vector<std::string>& folders);

    // Whether the first font loaded; without it no text is drawn.
    bool Loaded() const { return !_fonts.empty() && _fonts[0] != nullptr; }
    // The first font of the table that has the character, or -1.
    int FontIndexOf(uint32_t codePoint) const;
    // Null when no text can be drawn or the atlas is full.
    const Glyph* Find(uint32_t codePoint, float pixelHeight);
    // Above and below the baseline (positive both), and from one baseline to the next, at a pixel height.
    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;
    float LineHeight(float pixelHeight) const;

    // Keeps a block of the atlas for pixels of another kind (the interface's sprite sheet, RGBA rows
    // from the top), so that they are drawn from the same texture as the glyphs and a label's icons
    // batch with its text. The atlas grows downward, so the block keeps its place. False when it does
    // not fit; x and y are its top-left corner.
    bool AddBlock(int width, int height, const std::vector<uint8_t>& pixels, int& x, int& y);

    const UiTexture& Texture() const { return _texture; }

private:
    struct Font;
    static float SizeStep(float pixelHeight);
    bool Reserve(int width, int height, int& x, int& y);
    bool Grow();

    std::vector<std::unique_ptr<Font>> _fonts;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::vector<uint8_t> _scratch;
    UiTexture _texture;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    bool _reportedFull = false;
};

}  // namespace halvorn
