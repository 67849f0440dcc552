#pragma once

#include <cstdint>

namespace halvorn {

// How an area is bought. The numbers are data.
enum class UnlockAreaPayType : int32_t {
    PayCost = 0,
    Rewarded = 1,
    // Paid when the wallet holds the rest of the price as the player steps on, otherwise advertised.
    RewardedOnNoMoney = 2,
};

}  // namespace halvorn
