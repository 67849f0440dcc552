/*
 * Draws glyphs into the font atlas and inspects the pixels, so a wrong or missing glyph is noticed
 * even when the lookup succeeds. CoverageOf turns a glyph's rectangle into a pixel count and a
 * shape hash, which are compared between glyphs and across atlas growth. The texture's Version
 * tells whether anything was drawn between two lookups. The setup tests cover font files that are
 * missing and the order in which folders are searched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/UiFontAtlas.h"

namespace halvorn {
namespace {

// How many pixels of a glyph's atlas rectangle are covered, and a fingerprint of their shape.
struct Coverage {
    int Covered = 0;
    uint64_t Hash = 0;
};

// Walks the rectangle row by row and folds one covered-or-not bit per pixel into the hash. Soft
// edges are reduced to that bit, so two glyphs compare by shape, and the unsigned hash simply
// wraps when it overflows.
Coverage CoverageOf(const UiFontAtlas& atlas, const UiFontAtlas::Glyph& glyph) {
    const UiTexture& texture = atlas.Texture();
    Coverage result;
    for (int y = glyph.AtlasY; y < glyph.AtlasY + glyph.Height; ++y) {
        for (int x = glyph.AtlasX; x < glyph.AtlasX + glyph.Width; ++x) {
            // Pixels are four bytes each with alpha last. The row is widened to size_t before the
            // multiplication, so the index is not computed in int.
            const uint8_t alpha = texture.Pixels[(static_cast<size_t>(y) * texture.Width + x) * 4 + 3];
            result.Covered += alpha > 128;
            result.Hash = result.Hash * 31 + (alpha > 128);
        }
    }
    return result;
}

class FontAtlas : public ::testing::Test {
protected:
    UiFontAtlas atlas{UiFontTable{}, "assets"};
};

TEST_F(FontAtlas, FindsLatinInTheFirstFontAndCjkInTheFallback) {
    ASSERT_TRUE(atlas.Loaded());
    EXPECT_EQ(atlas.FontIndexOf('7'), 0);
    EXPECT_EQ(atlas.FontIndexOf('$'), 0);
    EXPECT_EQ(atlas.FontIndexOf(0x514D), 1);  // 免
    EXPECT_EQ(atlas.FontIndexOf(0x8D39), 1);  // 费
    // No font in the table has this code point, and -1 says so. The next test uses it to obtain
    // the missing-glyph box.
    EXPECT_EQ(atlas.FontIndexOf(0x10FFFD), -1);
}

TEST_F(FontAtlas, DrawsRealCjkGlyphsIntoTheAtlasNotTheMissingGlyphBox) {
    const uint64_t before = atlas.Texture().Version;
    const UiFontAtlas::Glyph* mian = atlas.Find(0x514D, 40);
    const UiFontAtlas::Glyph* fei = atlas.Find(0x8D39, 40);
    const UiFontAtlas::Glyph* box = atlas.Find(0x10FFFD, 40);
    // These pointers are read after later Find calls, so adding glyphs must not move the ones
    // already handed out.
    ASSERT_TRUE(mian && fei && box);
    EXPECT_GT(atlas.Texture().Version, before);
    EXPECT_EQ(mian->FontIndex, 1);
    EXPECT_EQ(box->FontIndex, -1);
    const Coverage mianCoverage = CoverageOf(atlas, *mian);
    const Coverage feiCoverage = CoverageOf(atlas, *fei);
    const Coverage boxCoverage = CoverageOf(atlas, *box);
    EXPECT_GT(mianCoverage.Covered, 60);
    EXPECT_GT(feiCoverage.Covered, 60);
    EXPECT_NE(mianCoverage.Hash, feiCoverage.Hash);
    // A font lacking the character would give the box, which could also pass the pixel count; the
    // differing hash rules that out.
    EXPECT_NE(mianCoverage.Hash, boxCoverage.Hash);
    EXPECT_GT(mian->Advance, 30.0f);

    // Asked again, it is the same glyph: nothing is drawn twice.
    const uint64_t drawn = atlas.Texture().Version;
    // Sizes 38 and 40 share one drawn glyph, so the very same pointer comes back.
    EXPECT_EQ(atlas.Find(0x514D, 38), mian);
    EXPECT_EQ(atlas.Texture().Version, drawn);
}

TEST_F(FontAtlas, GrowsWhenFullAndKeepsWhatItHad) {
    const UiFontAtlas::Glyph* first = atlas.Find('A', 160);
    ASSERT_TRUE(first);
    const Coverage firstCoverage = CoverageOf(atlas, *first);
    const int height = atlas.Texture().Height;
    // Stops at the first change of height. The limit of 400 characters keeps the test from looping
    // forever if the atlas never grows.
    for (uint32_t c = 0x4E00; atlas.Texture().Height == height && c < 0x4E00 + 400; ++c) atlas.Find(c, 160);
    EXPECT_GT(atlas.Texture().Height, height);
    EXPECT_EQ(atlas.Texture().Pixels.size(),
              static_cast<size_t>(atlas.Texture().Width) * atlas.Texture().Height * 4);
    // Read through the old pointer after the growth: its rectangle must still name the same
    // pixels.
    EXPECT_EQ(CoverageOf(atlas, *first).Hash, firstCoverage.Hash);
}

TEST(FontAtlasSetup, AMissingFontIsALoggedErrorAndDrawsNothing) {
    // Capturing starts before the atlas is built, because the constructor is what loads the fonts
    // and logs the error.
    LogCapture log;
    UiFontTable table;
    table.Files = {"NoSuchFont.ttf"};
    UiFontAtlas atlas(table, "assets");
    EXPECT_FALSE(atlas.Loaded());
    EXPECT_TRUE(log.Contains("NoSuchFont.ttf"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // With no font loaded there is not even a missing-glyph box: the result is null, so callers
    // must check it.
    EXPECT_EQ(atlas.Find('A', 32), nullptr);
    EXPECT_EQ(atlas.LineHeight(32), 0.0f);
}

TEST(FontAtlasSetup, LooksInTheContentFontsFolderFirst) {
    const auto folder = std::filesystem::temp_directory_path() / "halvorn_font_lookup";
    std::filesystem::create_directories(folder / "fonts");
    // Stored under a name the system folder does not use, so a match proves the content folder was
    // searched. Overwriting lets the test run again after a run that left its folder behind.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               folder / "fonts/Bundled.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(UiFontAtlas::FindFontFile("Bundled.ttf", folder.string(), {"/usr/share/fonts/truetype/dejavu"}),
              (folder / "fonts/Bundled.ttf").string());
    // This file is absent from the content folder, so the search moves on to the listed system
    // folder.
    EXPECT_EQ(
        UiFontAtlas::FindFontFile("DejaVuSans.ttf", folder.string(), {"/usr/share/fonts/truetype/dejavu"}),
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Nothing found gives an empty path, not an exception.
    EXPECT_EQ(UiFontAtlas::FindFontFile("Nothing.ttf", folder.string(), {}), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvorn
