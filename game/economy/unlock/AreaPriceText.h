#pragma once

#include <cstdint>
#include <string>

#include "game/economy/unlock/UnlockAreaPayType.h"

namespace halvorn {

// The price shown on a paid area: the currency's icon (entry `spriteIndex` of the text sprite set) and
// the remaining price, or the advertisement offer (entry 4) with the adverts still to watch when two or
// more are left. An area that falls back to adverts shows the price it cannot pay in red above the offer.
struct AreaPriceText {
    static constexpr int32_t ADVERT_SPRITE = 4;

    static std::string Format(UnlockAreaPayType payType, int32_t spriteIndex, int32_t remainingCost,
                              bool walletCanPay, int32_t advertsLeft);
};

}  // namespace halvorn
