/*
 * Builds the rich text of a paid area's price from the pay type and the state of the wallet. Only
 * RewardedOnNoMoney looks at walletCanPay.
 */
#include "game/economy/unlock/AreaPriceText.h"

#include "engine/core/Format.h"
#include "game/framework/MoneyFormat.h"

namespace halvorn {

std::string AreaPriceText::Format(UnlockAreaPayType payType, int32_t spriteIndex, int32_t remainingCost,
                                  bool walletCanPay, int32_t advertsLeft) {
    const std::string currency = "<sprite=" + FormatInt(spriteIndex) + ">";
    const std::string price = MoneyFormat::DefaultWithoutIcon(remainingCost);
    // With 3 adverts left an offer reads "3<sprite=4>FREE", with 1 just "<sprite=4>FREE".
    const std::string advertCount = advertsLeft >= 2 ? FormatInt(advertsLeft) : std::string();
    const std::string advert = "<sprite=" + FormatInt(ADVERT_SPRITE) + ">";
    switch (payType) {
        case UnlockAreaPayType::Rewarded:
            return advertCount + advert + "FREE";
        case UnlockAreaPayType::RewardedOnNoMoney:
            if (!walletCanPay) {
                return currency + "<color=#E74C3C>" + price + "</color>\n" + advertCount + advert +
                       "<color=#932DFF>免费</color>";
            }
            return currency + price;
        case UnlockAreaPayType::PayCost:
            break;
    }
    // Reached by PayCost, and by a value that matches no case, so the plain price is the fallback.
    return currency + price;
}

}  // namespace halvorn
