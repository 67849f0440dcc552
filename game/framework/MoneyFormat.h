#pragma once

#include <cstdint>
#include <string>

namespace halvorn {

// The money text of every price and amount: large amounts are shortened with K, M and B.
struct MoneyFormat {
    static constexpr const char* ICON = "<sprite=0>";

    // "INF" for the maximum, plain digits below 10000, then "12.3K", "4.5M", "2.0B".
    static std::string DefaultWithoutIcon(int32_t amount);
    // The same text followed by the inline money icon.
    static std::string Default(int32_t amount);
};

}  // namespace halvorn
