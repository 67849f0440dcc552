/*
 * Takes a reusable paid object through its cycle: offered, paid for by money or advert, used,
 * resting, and offered again. The rest does not begin by itself after a use; StartCooldown() has
 * to be called, and until it has run out the object ignores the player. Tests fill the wallet,
 * call Ready() to build the object, then move the player and step time while reading the price
 * text, the use counter and the wallet's subscriber count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "game/economy/unlock/CooldownObject.h"
#include "game/economy/unlock/CooldownObjectData.h"
#include "tests/game/economy/unlock/PaidAreaScene.h"

namespace halvorn::testing {
namespace {

// Counts its uses.
class UseCounter : public Component {
public:
    int Uses = 0;
    void Use() { ++Uses; }
};

// A cooldown object at the origin: a price of 50 money that rests 5 seconds once its cooldown is started.
class CooldownObjectTest : public PaidAreaScene {
protected:
    static constexpr float COOLDOWN = 5.0f;

    CooldownObjectData* data = nullptr;
    CooldownObject* object = nullptr;
    GameObject* objectNode = nullptr;
    GameObject* visuals = nullptr;
    BoxCollider* trigger = nullptr;
    RichTextLabel* costText = nullptr;
    UseCounter* counter = nullptr;

    // Builds the object inactive so its fields are set before its hooks run, then waits out the
    // second in which a newly shown object ignores the player. The pointers above are null until
    // this has been called. Tests set the wallet first, so the opening price text already reflects
    // it.
    CooldownObject& Ready(UnlockAreaPayType payType = UnlockAreaPayType::PayCost) {
        data = world.Assets().Create<CooldownObjectData>("cooldown/Drone");
        data->Cooldown = COOLDOWN;
        data->Cost = 50.0f;
        data->EventKey = "drone";
        // The counter sits on its own node, so hiding or destroying the object leaves it readable.
        counter = &Make("Counter").AddComponent<UseCounter>();

        objectNode = &MakeInactive("CooldownObject");
        trigger = &AddTrigger(*objectNode);
        visuals = &Make("CostVisuals", *objectNode);
        costText = &visuals->AddComponent<RichTextLabel>();
        object = &objectNode->AddComponent<CooldownObject>();
        object->PayType = payType;
        object->CooldownObjectData = data;
        object->OnUse.Add(*counter, &UseCounter::Use);
        object->CostText = costText->Handle<RichTextLabel>();
        object->PlayerSpeed = playerSpeed;
        object->CostVisuals = visuals->Handle();
        object->Collider = trigger->Handle<BoxCollider>();
        object->ResourceType = money;
        object->MoneyResource = money;
        object->GemResource = gems;
        object->QuarrowEvent = true;
        object->CurrentBaseIndex = baseLevel;
        objectNode->SetActive(true);
        WaitUntilInteractable();
        return *object;
    }
};

TEST_F(CooldownObjectTest, AUsedObjectIgnoresThePlayerUntilItsCooldownWasStartedAndHasRunOut) {
    wallet->SetResource(500);
    Ready();
    EXPECT_EQ(costText->Text(), "<sprite=0>50");
    object->StartCooldown();
    EXPECT_FALSE(object->IsOnCooldown()) << "nothing to cool down before a use";

    StepOn();
    Seconds(1.5f);
    ASSERT_EQ(counter->Uses, 1);
    EXPECT_EQ(wallet->CountInInventory(), 450);
    EXPECT_TRUE(object->IsActivated());
    EXPECT_FALSE(visuals->ActiveSelf());
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_EQ(analytics.CountNamed("area_unlocked_drone"), 1u);
    // Waiting, leaving and stepping on again must neither charge nor use the object, because its
    // cooldown has not been started yet.
    Seconds(3.0f);
    StepOff();
    StepOn();
    Seconds(2.0f);
    EXPECT_EQ(counter->Uses, 1);
    EXPECT_EQ(wallet->CountInInventory(), 450);

    // Started with the player still standing on the area, which must not lead to a use while it
    // runs.
    object->StartCooldown();
    EXPECT_TRUE(visuals->ActiveSelf());
    Seconds(0.5f);
    // Half a second into the five, 4.5 seconds remain and the display reads 4s.
    EXPECT_EQ(costText->Text(), "4s");
    Seconds(4.0f);
    EXPECT_TRUE(object->IsOnCooldown());
    EXPECT_EQ(counter->Uses, 1);
    // Leaving before the cooldown ends makes the later StepOn() a fresh entry.
    StepOff();

    // Together with the 4.5 seconds above this passes the five-second mark, so the price and the
    // trigger must be back.
    Seconds(0.6f);
    EXPECT_FALSE(object->IsOnCooldown());
    EXPECT_TRUE(trigger->Enabled());
    EXPECT_EQ(costText->Text(), "<sprite=0>50");
    StepOn();
    Seconds(1.5f);
    EXPECT_EQ(counter->Uses, 2);
    // Two uses at 50 each: 500 - 50 - 50 = 400.
    EXPECT_EQ(wallet->CountInInventory(), 400);
}

TEST_F(CooldownObjectTest, ARewardedObjectActsAfterOneGrantedAdvert) {
    wallet->SetResource(500);
    Ready(UnlockAreaPayType::Rewarded);
    EXPECT_EQ(costText->Text(), "<sprite=4>FREE");
    StepOn();
    Seconds(1.8f);
    EXPECT_EQ(ads.ShownCount, 1);
    EXPECT_EQ(counter->Uses, 1);
    // The advert stands in for the price, so none of the 500 is spent.
    EXPECT_EQ(wallet->CountInInventory(), 500);
    EXPECT_EQ(analytics.CountNamed("rewarded_for_area_drone"), 1u);
}

TEST_F(CooldownObjectTest, ThePriceFollowsTheWalletWheneverTheObjectIsOffered) {
    wallet->SetResource(10);
    Ready(UnlockAreaPayType::RewardedOnNoMoney);
    const std::string shortText =
        "<sprite=0><color=#E74C3C>50</color>\n<sprite=4><color=#932DFF>免费</color>";
    EXPECT_EQ(costText->Text(), shortText);
    // Leaves out the object's own subscription: the count equals `others` when it is not listening
    // and others + 1 when it is.
    const size_t others = wallet->OnCountChangedAfterCooldown.SubscriberCount() - 1;

    // Offered: it hears the wallet settle.
    wallet->SetResource(60);
    // The text follows an event that comes some time after the change, so the test waits before
    // reading it.
    Seconds(1.0f);
    EXPECT_EQ(costText->Text(), "<sprite=0>50");

    // Used: it stops listening, and starts again once it is offered again.
    object->Use();
    EXPECT_EQ(wallet->OnCountChangedAfterCooldown.SubscriberCount(), others);
    object->StartCooldown();
    Seconds(COOLDOWN + 0.1f);
    ASSERT_FALSE(object->IsOnCooldown());
    EXPECT_EQ(wallet->OnCountChangedAfterCooldown.SubscriberCount(), others + 1);
    wallet->SetResource(10);
    Seconds(1.0f);
    EXPECT_EQ(costText->Text(), shortText);

    // Disabled or gone: it does not listen.
    objectNode->SetActive(false);
    EXPECT_EQ(wallet->OnCountChangedAfterCooldown.SubscriberCount(), others);
    objectNode->SetActive(true);
    // Exactly one more than the others: enabling again must not leave two subscriptions behind.
    EXPECT_EQ(wallet->OnCountChangedAfterCooldown.SubscriberCount(), others + 1);
    world.Destroy(*objectNode);
    EXPECT_EQ(wallet->OnCountChangedAfterCooldown.SubscriberCount(), others);
}

}  // namespace
}  // namespace halvorn::testing
