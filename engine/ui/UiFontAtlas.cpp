/*
 * Rasterises glyphs with stb_truetype into one RGBA texture and turns font units into pixel
 * metrics. The constructor loads the fonts; Find then serves glyphs from a cache and, on a miss,
 * picks a font, has Reserve find room and writes the bitmap. Reserve packs from left to right in
 * shelves and calls Grow when the next shelf runs past the bottom; AddBlock shares the same
 * packing. Growth changes the texture's height, so coordinates already divided by the old height
 * no longer fit.
 */
#include "engine/ui/UiFontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace halvorn {

namespace {

// The width stays at this value and only the height doubles: 512, 1024, 2048, then 4096 as the
// last.
constexpr int INITIAL_SIZE = 512;
constexpr int MAX_HEIGHT = 4096;
constexpr int PADDING = 1;
// Glyphs are drawn at these heights and scaled to the size asked for, so that a label that grows in a
// tween does not fill the atlas with every size it passes through.
constexpr std::array<float, 12> SIZE_STEPS{12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160};

// A file that cannot be opened gives an empty vector, which the constructor counts as a failed
// font.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

// stbtt_fontinfo points into the file's bytes instead of copying them, so Data must stay unchanged
// as long as Info is used. Holding each Font by unique_ptr keeps both in place when the list of
// fonts grows.
struct UiFontAtlas::Font {
    std::vector<unsigned char> Data;
    stbtt_fontinfo Info{};
    float UnitsHeight = 1.0f;  // ascent - descent in font units
    int Ascent = 0;
    int Descent = 0;
    int LineGap = 0;
};

UiFontAtlas::UiFontAtlas(const UiFontTable& table, std::string_view contentFolder) {
    _texture.Id = TEXTURE_ID;
    _texture.Width = INITIAL_SIZE;
    _texture.Height = INITIAL_SIZE;
    _texture.Pixels.assign(static_cast<size_t>(INITIAL_SIZE) * INITIAL_SIZE * 4, 0);
    for (size_t i = 0; i < table.Files.size(); ++i) {
        const std::string& file = table.Files[i];
        const std::string path = FindFontFile(file, contentFolder, table.Folders);
        auto font = std::make_unique<Font>();
        if (!path.empty()) font->Data = ReadFile(path);
        const bool read =
            !font->Data.empty() && stbtt_InitFont(&font->Info, font->Data.data(),
                                                  stbtt_GetFontOffsetForIndex(font->Data.data(), 0)) != 0;
        if (!read) {
            Log::Error(path.empty()
                           ? "Font \"" + file + "\" was found in none of the font folders" +
                                 (i == 0 ? "; no text is drawn" : "; its characters are drawn as boxes")
                           : "Font file " + path + " could not be read as a TrueType font",
                       "UiFontAtlas");
            // The first font carries the metrics: without it nothing is drawn at all.
            _fonts.push_back(nullptr);
            // The null entry keeps positions in _fonts equal to those in table.Files, so a failed
            // first font is not replaced by the second as the source of metrics.
            continue;
        }
        stbtt_GetFontVMetrics(&font->Info, &font->Ascent, &font->Descent, &font->LineGap);
        // At least 1, since every scale divides by it.
        font->UnitsHeight = static_cast<float>(std::max(1, font->Ascent - font->Descent));
        _fonts.push_back(std::move(font));
    }
}

UiFontAtlas::~UiFontAtlas() = default;

std::string UiFontAtlas::FindFontFile(std::string_view file, std::string_view contentFolder,
                                      const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    // The overloads with an error code report an unreadable or missing path as false instead of
    // throwing.
    std::error_code error;
    const fs::path bundled = fs::path(contentFolder) / "fonts" / file;
    if (fs::is_regular_file(bundled, error)) return bundled.string();
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / file;
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

int UiFontAtlas::FontIndexOf(uint32_t codePoint) const {
    for (size_t i = 0; i < _fonts.size(); ++i) {
        // stb_truetype returns glyph 0 for a character the font lacks.
        if (_fonts[i] && stbtt_FindGlyphIndex(&_fonts[i]->Info, static_cast<int>(codePoint)) != 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Takes the smallest step that is not below the height, so glyphs are normally scaled down: 18
// gives 20. Above the last step they are scaled up: 200 gives 160.
float UiFontAtlas::SizeStep(float pixelHeight) {
    for (float step : SIZE_STEPS) {
        if (step >= pixelHeight) return step;
    }
    return SIZE_STEPS.back();
}

float UiFontAtlas::Ascent(float pixelHeight) const {
    if (!Loaded()) return 0.0f;
    // With an ascent of 900 and a descent of -300 units, UnitsHeight is 1200 and a height of 24
    // pixels gives 18 above the baseline.
    return pixelHeight * static_cast<float>(_fonts[0]->Ascent) / _fonts[0]->UnitsHeight;
}

float UiFontAtlas::Descent(float pixelHeight) const {
    if (!Loaded()) return 0.0f;
    // Fonts store the descent as a negative number, so the sign is turned: -300 of 1200 units at
    // 24 pixels gives 6.
    return -pixelHeight * static_cast<float>(_fonts[0]->Descent) / _fonts[0]->UnitsHeight;
}

float UiFontAtlas::LineHeight(float pixelHeight) const {
    if (!Loaded()) return 0.0f;
    const Font& font = *_fonts[0];
    return pixelHeight * static_cast<float>(font.Ascent - font.Descent + font.LineGap) / font.UnitsHeight;
}

const UiFontAtlas::Glyph* UiFontAtlas::Find(uint32_t codePoint, float pixelHeight) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // heights.
    if (!Loaded() || !(pixelHeight > 0)) return nullptr;
    const float step = SizeStep(pixelHeight);
    // The steps are whole numbers up to 160 and fit the low 8 bits, so character and step cannot
    // collide: code point 65 at step 20 gives 65 * 256 + 20 = 16660. A new step above 255 or with
    // a fraction would break this.
    const uint64_t key = (static_cast<uint64_t>(codePoint) << 8) | static_cast<uint64_t>(step);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;

    Glyph glyph;
    glyph.StepHeight = step;
    glyph.FontIndex = FontIndexOf(codePoint);
    const Font& font = *_fonts[static_cast<size_t>(std::max(glyph.FontIndex, 0))];
    // With no font for the character, glyph 0 of the first font stands in, and it is cached under
    // the character's own key.
    const int index = glyph.FontIndex < 0 ? 0 : stbtt_FindGlyphIndex(&font.Info, static_cast<int>(codePoint));
    const float scale = step / font.UnitsHeight;
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&font.Info, index, &advance, &bearing);
    glyph.Advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the baseline origin with y down, so y0 is usually negative and y1 is
    // positive for parts below the baseline.
    stbtt_GetGlyphBitmapBox(&font.Info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A blank glyph takes no room in the atlas but is still cached with its advance.
    if (width > 0 && height > 0) {
        int x = 0, y = 0;
        // Nothing is cached on failure, so the same character is tried again at the next request.
        if (!Reserve(width, height, x, y)) return nullptr;
        _scratch.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        stbtt_MakeGlyphBitmap(&font.Info, _scratch.data(), width, height, width, scale, scale, index);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                uint8_t* pixel =
                    &_texture.Pixels[(static_cast<size_t>(y + row) * static_cast<size_t>(_texture.Width) +
                                      static_cast<size_t>(x + column)) *
                                     4];
                // White with the coverage in alpha lets the vertex tint alone decide the colour of
                // the text.
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = _scratch[static_cast<size_t>(row) * static_cast<size_t>(width) +
                                    static_cast<size_t>(column)];
            }
        }
        ++_texture.Version;
        glyph.AtlasX = x;
        glyph.AtlasY = y;
        glyph.Width = width;
        glyph.Height = height;
        glyph.Left = static_cast<float>(x0);
        // Turned to y up: a bitmap reaching 3 pixels below the baseline has y1 = 3 and Bottom =
        // -3.
        glyph.Bottom = static_cast<float>(-y1);
    }
    // Pointers to elements of an unordered_map survive rehashing, so glyphs handed out earlier
    // stay valid as more are added.
    return &_glyphs.emplace(key, glyph).first->second;
}

bool UiFontAtlas::AddBlock(int width, int height, const std::vector<uint8_t>& pixels, int& x, int& y) {
    // Reserve comes last in the test, so a block of the wrong size takes no room.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4 ||
        !Reserve(width, height, x, y))
        return false;
    const size_t row = static_cast<size_t>(width) * 4;
    for (int line = 0; line < height; ++line) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(line) * row), row,
                    _texture.Pixels.begin() +
                        static_cast<std::ptrdiff_t>(
                            (static_cast<size_t>(y + line) * static_cast<size_t>(_texture.Width) +
                             static_cast<size_t>(x)) *
                            4));
    }
    ++_texture.Version;
    return true;
}

bool UiFontAtlas::Reserve(int width, int height, int& x, int& y) {
    // The padding keeps neighbours apart; at the right edge there is none to keep away.
    const int paddedWidth = width + PADDING;
    const int paddedHeight = height + PADDING;
    if (width > _texture.Width) return false;
    // A block that does not fit beside the others opens a new shelf below the tallest of the
    // current one; the rest of the old shelf stays empty.
    if (_shelfX + width > _texture.Width) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // One doubling may not be enough: on an empty atlas a block 1500 high needs 1501 rows, so the
    // height goes from 512 to 1024 and then to 2048.
    while (_shelfY + paddedHeight > _texture.Height) {
        if (!Grow()) {
            if (!_reportedFull)
                Log::Warning("The glyph atlas is full; characters not yet drawn are left out", "UiFontAtlas");
            _reportedFull = true;
            return false;
        }
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += paddedWidth;
    _shelfHeight = std::max(_shelfHeight, paddedHeight);
    return true;
}

bool UiFontAtlas::Grow() {
    if (_texture.Height >= MAX_HEIGHT) return false;
    // Rows run from the top, so the glyphs already placed keep their pixel positions.
    _texture.Height *= 2;
    // The width has not changed, so the existing rows keep their offsets and the new transparent
    // rows are appended after them.
    _texture.Pixels.resize(static_cast<size_t>(_texture.Width) * static_cast<size_t>(_texture.Height) * 4, 0);
    ++_texture.Version;
    return true;
}

}  // namespace halvorn
