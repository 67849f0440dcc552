#include "game/framework/TimeFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace halvorn {
namespace {

TEST(TimeFormatTest, ShowsHoursMinutesAndWholeSeconds) {
    struct Case {
        float seconds;
        const char* expected;
    };
    const Case cases[] = {
        {3725.0f, "1h 2m 5s"},
        {65.9f, "1m 5s"},  // the fraction is dropped, not rounded
        {59.0f, "59s"},
        {59.99f, "59s"},
        {60.0f, "1m 0s"},
        {3600.0f, "1h 0m 0s"},
        {0.0f, "0s"},
        {0.7f, "0s"},
        {90000.0f, "1h 0m 0s"},  // 25 hours: the day is not shown
        {86460.0f, "1m 0s"},     // a day and a minute
        {86399.0f, "23h 59m 59s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFormat::FormatTime(c.seconds), c.expected) << c.seconds;
    }
}

TEST(TimeFormatTest, NegativeAndNonFiniteDurationsReadAsNoTime) {
    for (float seconds : {-1.0f, -3725.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(TimeFormat::FormatTime(seconds), "0s") << seconds;
    }
    // Huge but finite values still give a well-formed text.
    const std::string huge = TimeFormat::FormatTime(std::numeric_limits<float>::max());
    EXPECT_EQ(huge.back(), 's');
}

}  // namespace
}  // namespace halvorn
