/*
 * Compares the complete price text, sprite and colour markup included, with a table covering the
 * three pay types, so a change to a single character of the markup fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/economy/unlock/AreaPriceText.h"

namespace halvorn {
namespace {

TEST(AreaPriceTextTest, ShowsThePriceOrTheAdvertOfferByteForByte) {
    using enum UnlockAreaPayType;
    // Prices are shortened, as 12345 becomes 12.3K. An advert count is written only above one: 2
    // gives "2<sprite=4>FREE", while 1 and 0 give no number. RewardedOnNoMoney shows the plain
    // price while the wallet can pay, whatever the advert count, and otherwise a coloured price
    // with the advert offer below it.
    const struct {
        UnlockAreaPayType PayType;
        int32_t Sprite;
        int32_t Remaining;
        bool WalletCanPay;
        int32_t AdvertsLeft;
        std::string Text;
    } cases[] = {
        {PayCost, 0, 300, false, 1, "<sprite=0>300"},
        {PayCost, 2, 12345, true, 3, "<sprite=2>12.3K"},
        {Rewarded, 0, 300, true, 1, "<sprite=4>FREE"},
        {Rewarded, 0, 300, false, 0, "<sprite=4>FREE"},
        {Rewarded, 0, 300, false, 2, "2<sprite=4>FREE"},
        {Rewarded, 0, 300, false, 13, "13<sprite=4>FREE"},
        {RewardedOnNoMoney, 0, 300, true, 1, "<sprite=0>300"},
        {RewardedOnNoMoney, 0, 300, true, 3, "<sprite=0>300"},
        {RewardedOnNoMoney, 2, 300, false, 1,
         "<sprite=2><color=#E74C3C>300</color>\n<sprite=4><color=#932DFF>免费</color>"},
        {RewardedOnNoMoney, 0, 300, false, 3,
         "<sprite=0><color=#E74C3C>300</color>\n3<sprite=4><color=#932DFF>免费</color>"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(AreaPriceText::Format(test.PayType, test.Sprite, test.Remaining, test.WalletCanPay,
                                        test.AdvertsLeft),
                  test.Text);
    }
}

}  // namespace
}  // namespace halvorn
