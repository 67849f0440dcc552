/*
 * Checks that arbitrary bytes become text fit for one log line: control and non-ASCII bytes turn
 * into visible escapes, and long input is cut with its full length noted.
 */
#include "engine/core/LogText.h"

#include <gtest/gtest.h>

#include <string>

namespace halvorn {
namespace {

TEST(LogTextTest, OutsideBytesAreShownEscapedOnOneLine) {
    struct Case {
        std::string Bytes;
        std::string Shown;
    };
    // The explicit length of 8 keeps the NUL and what follows it. Backslashes are doubled so that
    // real ones differ from escapes.
    const Case cases[] = {
        {"plain text, 100% ok", "plain text, 100% ok"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"back\\slash", "back\\\\slash"},
        {"\x7f\xff\xEF\xBB\xBF", "\\x7F\\xFF\\xEF\\xBB\\xBF"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogText(c.Bytes), c.Shown) << c.Shown;
    }
}

TEST(LogTextTest, LongInputIsCutAndSaysItsLength) {
    EXPECT_EQ(LogText(std::string(1000, 'a'), 5), "aaaaa... (1000 bytes in all)");
    // Input exactly at the limit is left whole.
    EXPECT_EQ(LogText("abcde", 5), "abcde");
    // The cut counts the bytes taken, not the text shown.
    EXPECT_EQ(LogText("\n\n\n\n", 2), "\\n\\n... (4 bytes in all)");
    // Without a limit argument, 120 bytes are shown.
    EXPECT_EQ(LogText(std::string(500, 'b')), std::string(120, 'b') + "... (500 bytes in all)");
}

}  // namespace
}  // namespace halvorn
