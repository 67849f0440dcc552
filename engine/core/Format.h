#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvorn {

// Number texts for players and data files. They never depend on the machine's locale: the decimal
// separator is always '.', there is no digit grouping, and non-finite values read "NaN", "Infinity"
// and "-Infinity". A result that rounds to zero carries no minus sign ("-0.0" is never shown).

// Exactly `decimals` digits after the point (0..99), like the "F<n>" number format. Rounding is done on
// the exact binary value, halves away from zero: 2.5 -> "3", 0.125 with 2 decimals -> "0.13". A value
// that only looks like a half is not one: 12.35 is stored as 12.3499999..., so it gives "12.3".
std::string FormatFixed(double value, int decimals);

// At most `maxDecimals` digits after the point, without trailing zeros or a trailing point, like the
// "0.##" pattern: 1.5 -> "1.5", 2 -> "2", 1.234 with 2 -> "1.23".
std::string FormatOptionalDecimals(double value, int maxDecimals);

// The shortest text that reads back as the same value, like the default text of a number: 87.5 ->
// "87.5", 100 -> "100". Very large or small values use an exponent ("1E+15", "1E-05"). The float
// overload gives the shortest text for the float, so 0.1f -> "0.1".
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

std::string FormatInt(int64_t value);

// A count with its noun, singular for one: "1 problem", "3 problems", "0 problems".
std::string FormatCount(int64_t count, std::string_view one, std::string_view many);

}  // namespace halvorn
