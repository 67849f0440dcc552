#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

namespace halvorn {

namespace {

constexpr int MAX_DECIMALS = 99;
// Fixed notation is used while the decimal point sits within this many digits of the first one.
constexpr int GENERAL_DOUBLE_DIGITS = 15;
constexpr int GENERAL_FLOAT_DIGITS = 7;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0.0 ? "Infinity" : "-Infinity";
}

// A finite double is an integer times a power of two, so its decimal expansion ends: it has exactly as
// many digits after the point as it has binary digits after the point.
int ExactFractionDigits(double magnitude) {
    if (magnitude == 0.0) {
        return 0;
    }
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);  // magnitude = mantissa * 2^exponent
    const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const int trailingZeros = std::countr_zero(bits);
    return std::max(0, 53 - exponent - trailingZeros);
}

bool IsAllZeros(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.'; });
}

// Adds one unit in the last place of a plain decimal text ("129.99" -> "130.00").
void IncrementLastDigit(std::string& text) {
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(text.begin(), '1');
}

struct ShortestDigits {
    bool Negative = false;
    std::string Digits;  // significant digits without the point, no leading zeros
    int Exponent = 0;    // value = 0.Digits * 10^(Exponent + 1), i.e. d.ddd * 10^Exponent
};

// Reads the shortest scientific text of to_chars ("-8.75e+01").
ShortestDigits ParseScientific(std::string_view text) {
    ShortestDigits result;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        result.Negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') {
            result.Digits.push_back(text[i]);
        }
    }
    if (i < text.size()) {
        ++i;  // 'e'
        const char* first = text.data() + i;
        if (i < text.size() && text[i] == '+') {
            ++first;
        }
        std::from_chars(first, text.data() + text.size(), result.Exponent);
    }
    while (result.Digits.size() > 1 && result.Digits.back() == '0') {
        result.Digits.pop_back();
    }
    return result;
}

std::string LayOutGeneral(const ShortestDigits& number, int fixedDigitLimit) {
    const int digitCount = static_cast<int>(number.Digits.size());
    const int scale = number.Exponent + 1;  // digits before the point
    std::string text = number.Negative ? "-" : "";
    if (scale > std::max(digitCount, fixedDigitLimit) || scale < -3) {
        text += number.Digits[0];
        if (digitCount > 1) {
            text += '.';
            text.append(number.Digits, 1);
        }
        const int exponent = number.Exponent;
        text += exponent < 0 ? "E-" : "E+";
        const std::string exponentDigits = FormatInt(exponent < 0 ? -exponent : exponent);
        if (exponentDigits.size() < 2) {
            text += '0';
        }
        text += exponentDigits;
    } else if (scale <= 0) {
        text += "0.";
        text.append(static_cast<size_t>(-scale), '0');
        text += number.Digits;
    } else if (scale >= digitCount) {
        text += number.Digits;
        text.append(static_cast<size_t>(scale - digitCount), '0');
    } else {
        text.append(number.Digits, 0, static_cast<size_t>(scale));
        text += '.';
        text.append(number.Digits, static_cast<size_t>(scale));
    }
    return text;
}

template <class T>
std::string FormatGeneralOf(T value, int fixedDigitLimit) {
    if (!std::isfinite(value)) {
        return NonFiniteText(static_cast<double>(value));
    }
    if (value == 0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return LayOutGeneral(
        ParseScientific(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()))),
        fixedDigitLimit);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // Up to 309 integer digits, the point and up to 1074 exact fraction digits.
    std::array<char, 1400> buffer{};
    const int exactDigits = ExactFractionDigits(magnitude);
    const int precision = std::max(exactDigits, decimals);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, precision);
    std::string text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));

    if (exactDigits > decimals) {
        // The text is the exact value; cut it and round the cut-off part half away from zero.
        const size_t point = text.find('.');
        const size_t keep = point + (decimals > 0 ? 1 + static_cast<size_t>(decimals) : 0);
        const bool roundUp = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
        text.resize(keep);
        if (roundUp) {
            IncrementLastDigit(text);
        }
    }
    if (negative && !IsAllZeros(text)) {
        text.insert(text.begin(), '-');
    }
    return text;
}

std::string FormatOptionalDecimals(double value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    if (!std::isfinite(value) || text.find('.') == std::string::npos) {
        return text;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string FormatGeneral(double value) {
    return FormatGeneralOf(value, GENERAL_DOUBLE_DIGITS);
}

std::string FormatGeneral(float value) {
    return FormatGeneralOf(value, GENERAL_FLOAT_DIGITS);
}

std::string FormatInt(int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
}

std::string FormatCount(int64_t count, std::string_view one, std::string_view many) {
    std::string text = FormatInt(count);
    text += ' ';
    text += count == 1 ? one : many;
    return text;
}

}  // namespace halvorn
