/*
 * Checks the JSON reader from both sides: what a parsed tree answers about order, kinds, numbers
 * and lines, and which message and position a malformed text gets. Each test parses text held in
 * memory and then reads either the root value or the error string.
 */
#include <gtest/gtest.h>

#include "engine/content/JsonDocument.h"

namespace halvorn {
namespace {

// The reference points into the document that the result owns, so callers keep the result in a
// named local for as long as they use the root. A failed parse is recorded here but does not stop
// the test.
const JsonValue& Parsed(const Result<std::shared_ptr<const JsonDocument>>& result) {
    EXPECT_TRUE(result.ok()) << result.error();
    return result.value()->Root();
}

TEST(JsonDocument, ReadsValuesInFileOrderWithTheirLines) {
    auto parsed = JsonDocument::Parse(
        "{\"b\": [1, -2.5e1, true, null],\n \"a\": \"x\\n\\u00e9\\ud83d\\ude00中\",\n"
        " \"big\": 123456789012345678901234, \"o\": {}}");
    const JsonValue& root = Parsed(parsed);
    ASSERT_EQ(root.Size(), 4u);
    EXPECT_EQ(root[0].Key(), "b");
    EXPECT_EQ(root[1].Key(), "a");
    const JsonValue& list = *root.Find("b");
    EXPECT_TRUE(list[0].IsInteger());
    EXPECT_EQ(list[0].AsInt64(), 1);
    // -2.5e1 is the whole number -25, yet being written with a point and an exponent it must not
    // count as an integer.
    EXPECT_FALSE(list[1].IsInteger());
    EXPECT_EQ(list[1].AsDouble(), -25.0);
    EXPECT_TRUE(list[2].AsBool());
    EXPECT_TRUE(list[3].IsNull());
    EXPECT_EQ(root.Find("a")->AsString(), "x\né😀中");
    EXPECT_EQ(root.Find("a")->Line(), 2u);
    EXPECT_FALSE(root.Find("big")->IsInteger());  // too big for 64 bits: a number, not an integer
    EXPECT_DOUBLE_EQ(root.Find("big")->AsDouble(), 1.2345678901234568e23);
    EXPECT_TRUE(root.Find("o")->IsObject());
    EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST(JsonDocument, RejectsMalformedTextWithItsPosition) {
    struct Case {
        std::string Text;
        std::string Expected;
    };
    const Case cases[] = {
        {"", "line 1, column 1: the document ends where a value should be"},
        {"[1, 2", "a ',' or ']' is missing"},
        {"{\"a\": 1,}", "an object member needs a quoted key"},
        {"{\"a\" 1}", "a ':' should follow the key \"a\""},
        {"{\"a\": 1, \"a\": 2}", "the key \"a\" appears twice in one object"},
        {"[01]", "a number may not start with 0"},
        {"[1.]", "a number needs digits after its point"},
        {"[1e]", "a number needs digits in its exponent"},
        {"[tru]", "unexpected character 't'"},
        {"[\x1b]", "unexpected character '\\x1B'"},
        {"\xEF\xBB\xBF{}", "line 1, column 1: the file starts with a byte-order mark (bytes EF BB BF)"},
        {"[\xEF\xBB\xBF]", "unexpected character '\\xEF'"},
        {"\"abc", "a string is not closed"},
        {"\"a\nb\"", "a string is not closed on its line"},
        {"\"\\q\"", "unknown escape '\\q'"},
        {"\"\\ud800\"", "a \\u escape holds half of a character"},
        {"\"\xC0\xAF\"", "a string is not valid UTF-8"},
        {"\"\xED\xA0\x80\"", "a string is not valid UTF-8"},
        {"[1] 2", "unexpected text after the end of the document"},
        {"[\n\n  x]", "line 3, column 3"},
        {std::string(300, '['), "values are nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        auto parsed = JsonDocument::Parse(c.Text);
        // Must stop the test, because the next line reads an error that only a failed parse has.
        ASSERT_FALSE(parsed.ok()) << c.Text;
        EXPECT_NE(parsed.error().find(c.Expected), std::string::npos) << parsed.error();
    }
}

TEST(JsonDocument, PreviewsValuesShortly) {
    auto parsed = JsonDocument::Parse(R"(["短い", 3, 2.5, [1], {"a": 1}, ")" + std::string(100, 'x') + "\"]");
    const JsonValue& root = Parsed(parsed);
    EXPECT_EQ(root[0].Preview(), "\"短い\"");
    EXPECT_EQ(root[1].Preview(), "3");
    EXPECT_EQ(root[2].Preview(), "2.5");
    EXPECT_EQ(root[3].Preview(), "a list");
    EXPECT_EQ(root[4].Preview(), "an object");
    // The cut counts 48 characters of content; the dots go inside the closing quote.
    EXPECT_EQ(root[5].Preview(), "\"" + std::string(48, 'x') + "...\"");
}

}  // namespace
}  // namespace halvorn
