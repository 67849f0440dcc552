/*
 * Parses marked-up strings and compares the resulting items with expected ones. Describe flattens
 * the item list into one short string, so that a table of cases can check characters, sprites,
 * line breaks and colours together. The remaining tests read item values directly where the exact
 * code point or alpha matters. The base colour passed to the parser is the one that untagged text
 * gets back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace halvorn {
namespace {

// Items written compactly: a character as itself, a sprite as "[N]", a line break as "|", each followed
// by its colour where it is not the base colour: "{#E74C3C}".
std::string Describe(const std::vector<RichTextItem>& items, Color base) {
    std::string out;
    for (const RichTextItem& item : items) {
        switch (item.Type) {
            case RichTextItem::Kind::Character:
                // Values below 0x80 are printed as themselves and larger ones in decimal, so
                // U+FFFD reads as "U+65533".
                if (item.Value < 0x80)
                    out += static_cast<char>(item.Value);
                else
                    out += "U+" + std::to_string(item.Value);
                break;
            case RichTextItem::Kind::Sprite:
                out += "[" + std::to_string(item.Value) + "]";
                break;
            case RichTextItem::Kind::LineBreak:
                out += "|";
                break;
        }
        // The colour is added after sprites and line breaks too, so a tag that leaks past its
        // closing tag shows up in the string.
        if (item.Tint != base) out += "{" + item.Tint.ToHex(false) + "}";
    }
    return out;
}

TEST(RichText, ParsesTheTagsTheGameWritesAndShowsMalformedOnesAsText) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"1.2K<sprite=0>", "1.2K[0]"},
        {"<sprite=4>FREE", "[4]FREE"},
        {"<sprite=1><color=#E74C3C>25</color>\n<sprite=4>", "[1]2{#E74C3C}5{#E74C3C}|[4]"},
        {"a<color=#112233>b<color=#445566>c</color>d</color>e", "ab{#112233}c{#445566}d{#112233}e"},
        {"x\r\ny", "x|y"},
        // Malformed: every character of the would-be tag is shown.
        {"<sprite=>", "<sprite=>"},
        {"<sprite=a>", "<sprite=a>"},
        {"<sprite=12", "<sprite=12"},
        {"<color=#12>x</color>", "<color=#12>x</color>"},
        {"a</color>", "a</color>"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=#E74C3C>open", "o{#E74C3C}p{#E74C3C}e{#E74C3C}n{#E74C3C}"},
    };
    const Color base = Color::White();
    std::vector<RichTextItem> items;
    for (const Case& c : cases) {
        // The same vector serves each case, so the parser must replace its contents; appended
        // items would make the second case fail.
        ParseRichText(c.Text, base, items);
        EXPECT_EQ(Describe(items, base), c.Expected) << c.Text;
    }
}

TEST(RichText, DecodesUtf8IncludingTheCjkPriceLine) {
    std::vector<RichTextItem> items;
    ParseRichText("<sprite=4><color=#932DFF>免费</color>", Color::White(), items);
    // The sprite is item 0, which puts the two characters at 1 and 2.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Value, 0x514Du);
    EXPECT_EQ(items[2].Value, 0x8D39u);
    EXPECT_EQ(items[2].Tint.ToHex(false), "#932DFF");

    // A cut-off sequence, a stray continuation byte and an over-long encoding each become U+FFFD.
    ParseRichText(std::string("a\xE5\x85") + "b\x80" + "\xC0\xAF", Color::White(), items);
    // The bytes E5 85 start a three-byte sequence that never ends: they give one replacement, and
    // the "b" after them survives. The "b" sits in its own literal because it is a hex digit and
    // would otherwise join the \x85 escape.
    EXPECT_EQ(Describe(items, Color::White()), "aU+65533bU+65533U+65533");
}

TEST(RichText, ColourTagsKeepTheLabelsTransparency) {
    std::vector<RichTextItem> items;
    // The tag names no alpha and is never closed; the 0.5 can come only from the base colour.
    ParseRichText("<color=#FF0000>r", Color::White().WithAlpha(0.5f), items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].Tint.r, 1.0f);
    EXPECT_FLOAT_EQ(items[0].Tint.g, 0.0f);
    EXPECT_FLOAT_EQ(items[0].Tint.a, 0.5f);
}

}  // namespace
}  // namespace halvorn
