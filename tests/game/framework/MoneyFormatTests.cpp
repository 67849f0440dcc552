#include "game/framework/MoneyFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace halvorn {
namespace {

TEST(MoneyFormatTest, ShortensLargeAmountsWithKMAndB) {
    struct Case {
        int32_t amount;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-5, "-5"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
        {9999, "9999"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {99999, "100.0K"},
        {100000, "100.0K"},
        {999999, "1000.0K"},  // still six digits by the single-precision count
        {1000000, "1.0M"},
        {1250000, "1.3M"},   // the float of 1.25 is exact: a true half goes up
        {9999999, "10.0M"},  // the float logarithm rounds up to 7, so eight digits
        {99999999, "100.0M"},
        {999999999, "1.0B"},  // rounds to 10^9 as a float: ten digits
        {2000000000, "2.0B"},
        {2147483646, "2.1B"},
        {std::numeric_limits<int32_t>::max(), "INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyFormat::DefaultWithoutIcon(c.amount), c.expected) << c.amount;
    }
}

TEST(MoneyFormatTest, DefaultAppendsTheMoneyIcon) {
    EXPECT_EQ(MoneyFormat::Default(12345), "12.3K<sprite=0>");
    EXPECT_EQ(MoneyFormat::Default(42), "42<sprite=0>");
    EXPECT_EQ(MoneyFormat::Default(std::numeric_limits<int32_t>::max()), "INF<sprite=0>");
}

}  // namespace
}  // namespace halvorn
