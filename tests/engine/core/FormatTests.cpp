/*
 * Pins the exact text that numbers turn into: fixed decimals, optional decimals, shortest
 * round-trip form, and plain integers with or without a counted noun. Tables pair a value with its
 * text, including NaN, infinities, negative zero and the ends of the ranges. The last tests switch
 * the global C++ and C locales to ones with a decimal comma and require unchanged output, with a
 * fixture that puts both back.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

namespace halvorn {
namespace {

const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double INF_VALUE = std::numeric_limits<double>::infinity();

TEST(FormatTest, FixedRoundsTheExactValueHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Halves go away from zero, so 0.5 gives 1 and 2.5 gives 3, where half-to-even would give 0
    // and 2. Rounding can also carry into a new digit, as 9.999 does on its way to 10.00.
    const Case cases[] = {
        {12.35, 1, "12.3"},  // stored as 12.3499999..., below the half
        {12.25, 1, "12.3"},  // an exact half goes away from zero
        {12.345f, 1, "12.3"},
        {12.45f, 1, "12.4"},  // the float is 12.4499998...
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {0.125, 2, "0.13"},
        {1.0, 2, "1.00"},
        {0.0, 1, "0.0"},
        {-0.04, 1, "0.0"},  // no minus sign on a zero result
        {-0.0, 2, "0.00"},
        {-0.05, 1, "-0.1"},
        {999.95, 1, "1000.0"},
        {9.999, 2, "10.00"},
        {123.456, 0, "123"},
        {1e21, 0, "1000000000000000000000"},
        {1.0 / 3.0, 20, "0.33333333333333331483"},  // the exact binary value, digit for digit
        {4.9406564584124654e-324, 3, "0.000"},
        {2.7, -3, "3"},  // negative decimal counts mean none
        {NAN_VALUE, 1, "NaN"},
        {INF_VALUE, 1, "Infinity"},
        {-INF_VALUE, 1, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
    }
}

TEST(FormatTest, OptionalDecimalsDropTrailingZerosAndThePoint) {
    struct Case {
        double value;
        int maxDecimals;
        const char* expected;
    };
    // Rounding comes first, trimming second: 1.999 becomes 2.00 and then 2. Only zeros after the
    // point go, so 100 keeps its own, and a negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {1.5, 2, "1.5"},  {2.0, 2, "2"},     {1.234, 2, "1.23"}, {1.235, 2, "1.24"},
        {1.999, 2, "2"},  {100.0, 2, "100"}, {10.0, 0, "10"},    {0.001, 2, "0"},
        {-0.001, 2, "0"}, {-1.5, 2, "-1.5"}, {0.05, 2, "0.05"},  {NAN_VALUE, 2, "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatOptionalDecimals(c.value, c.maxDecimals), c.expected) << c.value;
    }
}

TEST(FormatTest, GeneralIsTheShortestRoundTripText) {
    struct Case {
        double value;
        const char* expected;
    };
    // Large values turn to exponent form from 1E+15 and small ones below 0.0001, with at least two
    // exponent digits. 0.1 + 0.2 needs all 17 digits, since a shorter text would read back as a
    // different double.
    const Case cases[] = {
        {87.5, "87.5"},
        {100.0, "100"},
        {0.1, "0.1"},
        {-2.25, "-2.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {123456.789, "123456.789"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1e300, "1E+300"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {NAN_VALUE, "NaN"},
        {-INF_VALUE, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.expected;
    }
}

TEST(FormatTest, GeneralOfAFloatIsTheShortestTextForTheFloat) {
    struct Case {
        float value;
        const char* expected;
    };
    // Needs the digits chosen for float precision: 0.1f widened to double would print as
    // 0.10000000149011612. 1e7 takes exponent form, while 16777216, which needs all eight of its
    // digits, stays plain.
    const Case cases[] = {
        {0.1f, "0.1"},
        {87.5f, "87.5"},
        {0.1f + 0.2f, "0.3"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {-0.5f, "-0.5"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-6f, "1E-06"},
        {0.00123f, "0.00123"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.expected;
    }
}

TEST(FormatTest, IntegersHaveNoGrouping) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-5), "-5");
    EXPECT_EQ(FormatInt(1234567), "1234567");
    // The lowest value has no positive counterpart in 64 bits, so negating it before printing
    // would overflow.
    EXPECT_EQ(FormatInt(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(FormatTest, ACountOfOneTakesTheSingular) {
    EXPECT_EQ(FormatCount(1, "problem", "problems"), "1 problem");
    EXPECT_EQ(FormatCount(0, "problem", "problems"), "0 problems");
    EXPECT_EQ(FormatCount(2, "key", "keys"), "2 keys");
    // Only exactly 1 takes the singular; -1 does not.
    EXPECT_EQ(FormatCount(-1, "key", "keys"), "-1 keys");
}

// Runs the number formatters once each, so that one string comparison covers them under whichever
// locale is set.
std::string SampleTexts() {
    return FormatFixed(1234.5, 1) + "|" + FormatOptionalDecimals(1.25, 2) + "|" + FormatGeneral(87.5) + "|" +
           FormatGeneral(0.1f) + "|" + FormatInt(1234567);
}

constexpr const char* EXPECTED_SAMPLE = "1234.5|1.25|87.5|0.1|1234567";

// A comma decimal separator and dot grouping, as many players' machines have.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One group size of three, which repeats to the left: a stream under this locale writes
    // 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

class FormatLocaleTest : public testing::Test {
protected:
    // Setting a named C++ locale also sets the C locale, so the C one is restored last to make its
    // saved value stick.
    void TearDown() override {
        std::locale::global(_previous);
        std::setlocale(LC_ALL, _previousC.c_str());
    }

private:
    std::locale _previous = std::locale();
    // A null name only asks for the current setting. The text is copied because a later setlocale
    // call may overwrite it.
    std::string _previousC = std::setlocale(LC_ALL, nullptr);
};

TEST_F(FormatLocaleTest, CommaDecimalStreamLocaleChangesNothing) {
    ASSERT_EQ(SampleTexts(), EXPECTED_SAMPLE);
    // The new locale takes ownership of the facet, so nothing has to delete it.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(SampleTexts(), EXPECTED_SAMPLE);
}

TEST_F(FormatLocaleTest, InstalledCommaDecimalSystemLocaleChangesNothing) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8",  "fr_FR.UTF-8",
                           "fr_FR.utf8",  "ru_RU.UTF-8", "nl_NL.UTF-8"};
    const char* installed = nullptr;
    for (const char* name : names) {
        // A successful call also installs the locale, so the loop stops with the C locale already
        // switched. The decimal point is checked as well, since the name alone does not prove a
        // comma.
        if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
            installed = name;
            break;
        }
    }
    if (installed == nullptr) {
        // Which locales exist depends on the machine, so having none skips the test instead of
        // failing it.
        GTEST_SKIP() << "no locale with a comma decimal separator is installed";
    }
    // Streams follow the C++ locale, so it is switched too.
    std::locale::global(std::locale(installed));
    EXPECT_EQ(SampleTexts(), EXPECTED_SAMPLE) << installed;
}

}  // namespace
}  // namespace halvorn
