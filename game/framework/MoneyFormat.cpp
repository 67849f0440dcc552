#include "game/framework/MoneyFormat.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

// One decimal of amount / divisor. The division is done in single precision, which decides the
// last digit of borderline amounts.
std::string Shortened(int32_t amount, float divisor, char suffix) {
    const float shortened = static_cast<float>(amount) / divisor;
    std::string text = FormatFixed(static_cast<double>(shortened), 1);
    text += suffix;
    return text;
}

}  // namespace

std::string MoneyFormat::DefaultWithoutIcon(int32_t amount) {
    if (amount == std::numeric_limits<int32_t>::max()) {
        return "INF";
    }
    // Also covers 0 and negative amounts, whose logarithm has no digit count.
    if (amount < 10000) {
        return FormatInt(amount);
    }
    // The digit count comes from a single-precision logarithm on purpose: the amount is rounded to a
    // float first, so 999999999 counts as ten digits ("1.0B") while 999999 stays at six ("1000.0K").
    const float logarithm = static_cast<float>(std::log10(static_cast<double>(static_cast<float>(amount))));
    const int digits = static_cast<int>(std::floor(logarithm + 1.0f));
    if (digits < 5) {
        return FormatInt(amount);
    }
    if (digits <= 6) {
        return Shortened(amount, 1000.0f, 'K');
    }
    if (digits <= 9) {
        return Shortened(amount, 1000000.0f, 'M');
    }
    return Shortened(amount, 1000000000.0f, 'B');
}

std::string MoneyFormat::Default(int32_t amount) {
    return DefaultWithoutIcon(amount) + ICON;
}

}  // namespace halvorn
