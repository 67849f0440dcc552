#pragma once

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace halvorn {

// A parameterised case's name made of its values, for cases that carry no name of their own. GoogleTest
// allows only letters, digits and underscores: numbers are written in their shortest exact form, with
// "Minus" for a minus sign and "_" for the decimal point and anything else.
namespace case_name {

inline std::string Part(std::string_view text) {
    std::string part;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            part += c;
        else if (c == '-')
            part += "Minus";
        else if (c != '+')
            part += '_';
    }
    return part;
}

template <class Number>
requires std::is_arithmetic_v<Number> std::string Part(Number number) {
    if constexpr (std::is_same_v<Number, bool>) {
        return number ? "True" : "False";
    } else {
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, number);
        return Part(std::string_view(text, static_cast<size_t>(written.ptr - text)));
    }
}

}  // namespace case_name

template <class... Parts>
std::string CaseName(const Parts&... parts) {
    std::string name;
    ((name += (name.empty() ? "" : "_") + case_name::Part(parts)), ...);
    return name;
}

}  // namespace halvorn
