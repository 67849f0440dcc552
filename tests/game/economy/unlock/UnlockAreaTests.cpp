/*
 * Plays complete purchases of an unlock area, by money, by adverts or for free, and follows what
 * they leave behind in the wallet, the save file, the scene and the response journal. A typical
 * test fills the wallet, builds the area with ReadyArea(), or with MakeArea() when the first frame
 * itself matters, then moves the player and steps time. Restart() replaces the world but keeps the
 * save file, so the area has to be built again afterwards and earlier pointers into the old world
 * are dead. Recorders for adverts and analytics belong to the fixture and keep counting across
 * restarts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "game/framework/SoundIds.h"
#include "game/services/AdHandler.h"
#include "game/services/RemoteManager.h"
#include "tests/game/economy/unlock/UnlockAreaScene.h"

namespace halvorn::testing {
namespace {

using Journal = std::vector<std::string>;

class UnlockAreaTest : public UnlockAreaScene {};

TEST_F(UnlockAreaTest, StandingStillPaysThePriceInThreeSecondsWithANoteForEveryTenUnits) {
    wallet->SetResource(1000);
    ReadyArea({.Cost = 300});
    // Includes the area's own subscription, which must be gone once the area is bought; hence the
    // minus one at the end.
    const size_t listeners = wallet->OnCountChangedAfterCooldown.SubscriberCount();
    StepOn();
    Seconds(2.9f);
    EXPECT_FALSE(area->IsUnlock());
    // A price of 300 over three seconds is 100 a second, so about 290 is paid by now.
    EXPECT_GT(area->PaidCost(), 270);
    // Money is only moved: what the wallet loses is what the area has received, at any moment of
    // the payment.
    EXPECT_EQ(wallet->CountInInventory() + area->PaidCost(), 1000);
    EXPECT_TRUE(square->ActiveSelf());

    Seconds(0.2f);
    ASSERT_TRUE(area->IsUnlock());
    EXPECT_EQ(area->PaidCost(), 300);
    EXPECT_EQ(wallet->CountInInventory(), 700);
    // One note for ten units: 300 / 10 = 30.
    EXPECT_EQ(notesSent, 30);
    EXPECT_FALSE(square->ActiveSelf());
    EXPECT_TRUE(turret->ActiveSelf());
    // The order for a fresh purchase. An area already bought at start replays its responses in a
    // different order and without the event.
    EXPECT_EQ(journal, (Journal{"OnUnlocked", "OnUnlockedAction", "OnUnlockEvent"}));
    EXPECT_EQ(audio.CountOf(static_cast<int32_t>(SoundId::UnlockArea)), 1u);
    EXPECT_EQ(haptics.Played, std::vector<HapticTypes>{HapticTypes::Success});
    ASSERT_EQ(analytics.CountNamed("area_unlocked_Turret"), 1u);
    // back() needs a recorded event, which the ASSERT above guarantees.
    EXPECT_EQ(analytics.Events.back().Level, BASE_LEVEL);
    EXPECT_TRUE(world.Save().GetBool("Turret"));
    EXPECT_EQ(SavedPaid(), 300);
    EXPECT_EQ(wallet->OnCountChangedAfterCooldown.SubscriberCount(), listeners - 1);

    // Every note lands on the square and goes back to the pool at its own size.
    Seconds(3.0f);
    EXPECT_EQ(world.Pool().AvailableCount(*banknote), world.Pool().InstanceCount(*banknote));
    // Without this, the comparison above would also hold for a pool that never made a note.
    EXPECT_GT(world.Pool().InstanceCount(*banknote), 0u);
}

TEST_F(UnlockAreaTest, AShortWalletPaysWhatItHoldsResumesWhenItGrowsAndThePaymentSurvivesARestart) {
    wallet->SetResource(120);
    ReadyArea({.Cost = 300});
    StepOn();
    // Longer than the three seconds a full payment takes, so it is the empty wallet that stops it
    // at 120.
    Seconds(4.0f);
    EXPECT_EQ(area->PaidCost(), 120);
    EXPECT_EQ(wallet->CountInInventory(), 0);
    // The area keeps waiting for money, which is why the payment below resumes without the player
    // stepping off.
    EXPECT_TRUE(area->IsTakingPayment());
    EXPECT_EQ(costText->Text(), "<sprite=0>180");

    wallet->AddResource(500);
    Seconds(1.0f);
    // One more second pays 100: 120 + 100 = 220, leaving 500 - 100 = 400 in the wallet.
    EXPECT_EQ(area->PaidCost(), 220);
    EXPECT_EQ(wallet->CountInInventory(), 400);
    StepOff();
    EXPECT_EQ(SavedPaid(), 220);

    Restart();
    MakeArea({.Cost = 300});
    // One frame is enough: the area reads its saved payment when it starts, and 300 - 220 leaves
    // 80.
    Frames(1);
    EXPECT_EQ(area->PaidCost(), 220);
    EXPECT_EQ(area->RemainingCost(), 80);
    EXPECT_EQ(costText->Text(), "<sprite=0>80");
    EXPECT_EQ(wallet->CountInInventory(), 400);
}

TEST_F(UnlockAreaTest, OnlyAPlayerStandingStillPays) {
    wallet->SetResource(1000);
    ReadyArea();
    const struct {
        float Speed;
        // The limit lies at 0.1, which still counts as standing still; 0.11 does not.
        bool Pays;
    } cases[] = {{5.0f, false}, {0.11f, false}, {0.1f, true}, {0.0f, true}};
    for (const auto& test : cases) {
        // Payments add up over the rows, so each row is measured against its own starting amount.
        const int32_t before = area->PaidCost();
        playerSpeed->SetValue(test.Speed);
        StepOn();
        Frames(20);
        StepOff();
        EXPECT_EQ(area->PaidCost() > before, test.Pays) << "at speed " << test.Speed;
    }
    EXPECT_EQ(wallet->CountInInventory() + area->PaidCost(), 1000);
}

TEST_F(UnlockAreaTest, ThePriceIsTheRemoteMultipleOfTheCostInItsCurrency) {
    LogCapture log;
    // Fractions are dropped: 25 * 1.5 = 37.5 becomes 37. A product too large for int32_t is held
    // at the maximum and shown as INF. A resource that is neither the area's money nor its gems
    // gets price 0 and a log message.
    const struct {
        const char* Name;
        int Currency;  // 0 money, 1 gems, 2 a third resource
        float MoneyMultiplier;
        float GemMultiplier;
        int32_t Cost;
        int32_t Price;
        const char* Text;
    } cases[] = {
        {"money", 0, 1.5f, 2.0f, 25, 37, "<sprite=0>37"},
        {"gems", 1, 1.0f, 2.0f, 25, 50, "<sprite=2>50"},
        {"a product beyond int32", 1, 1.0f, 1e10f, 25, std::numeric_limits<int32_t>::max(), "<sprite=2>INF"},
        {"neither currency", 2, 3.0f, 3.0f, 25, 0, "<sprite=7>0"},
    };
    for (const auto& test : cases) {
        Restart();
        // Set before the area is built, since the price is worked out from these by the end of its
        // first frame.
        RemoteManager::Of(world).UnlockableAreaMoneyCostMultiplier = test.MoneyMultiplier;
        RemoteManager::Of(world).UnlockableAreaGemCostMultiplier = test.GemMultiplier;
        ResourceSo& ore = *world.Assets().Create<ResourceSo>("economy/Ore");
        ore.TextSpriteIndex = 7;
        // Filled after Restart(), which makes the money and gem assets anew.
        ResourceSo* currencies[] = {money, gems, &ore};
        MakeArea({.Cost = test.Cost, .Currency = currencies[test.Currency]});
        Frames(1);
        EXPECT_EQ(area->MultipliedCost(), test.Price) << test.Name;
        EXPECT_EQ(costText->Text(), test.Text) << test.Name;
    }
    EXPECT_TRUE(log.Contains("neither its MoneyResource nor its GemResource"));
    // A free area is bought the moment the player stands on it.
    WaitUntilInteractable();
    StepOn();
    EXPECT_TRUE(area->IsUnlock());
}

TEST_F(UnlockAreaTest, TheRemoteConfigurationDecidesOnWorkerAdvertsAndOnTheAdvertCount) {
    using enum UnlockAreaPayType;
    // A worker area offers adverts only if the remote switch allows it, and otherwise asks for the
    // normal price. The remote advert count replaces the area's own only where the area asks for
    // it and its pay type uses adverts.
    const struct {
        UnlockAreaPayType PayType;
        bool ForWorker;
        bool ShowRewardForWorker;
        bool CountFromRemote;
        const char* Text;
    } cases[] = {
        {Rewarded, true, false, false, "<sprite=0>300"},
        {Rewarded, true, true, false, "<sprite=4>FREE"},
        {Rewarded, false, false, true, "3<sprite=4>FREE"},
        {RewardedOnNoMoney, false, true, true,
         "<sprite=0><color=#E74C3C>300</color>\n3<sprite=4><color=#932DFF>免费</color>"},
        {PayCost, false, true, true, "<sprite=0>300"},
    };
    for (const auto& test : cases) {
        Restart();
        RemoteManager::Of(world).OnUnlockShowRewardForWorker = test.ShowRewardForWorker;
        // Set to 3 in every row, so the rows that expect 1 show that the remote count was left
        // alone.
        RemoteManager::Of(world).BossAreaRewardedCount = 3;
        MakeArea({.PayType = test.PayType,
                  .GetValueOnRemote = test.CountFromRemote,
                  .IsUnlockableForWorker = test.ForWorker});
        Frames(1);
        EXPECT_EQ(costText->Text(), test.Text);
        // PayCost keeps its count of 1 even with the remote flag set.
        EXPECT_EQ(area->RewardedCount, test.CountFromRemote && test.PayType != PayCost ? 3 : 1) << test.Text;
    }
}

TEST_F(UnlockAreaTest, AnAreaShownAgainIgnoresThePlayerForASecond) {
    wallet->SetResource(1000);
    ReadyArea();
    areaObject->SetActive(false);
    areaObject->SetActive(true);
    // Already standing there when it appears: ignored until stepping on again.
    StepOn();
    Seconds(1.5f);
    EXPECT_EQ(area->PaidCost(), 0);
    StepOff();

    // Shown again part way through the second: the count starts over.
    areaObject->SetActive(false);
    areaObject->SetActive(true);
    Seconds(0.6f);
    areaObject->SetActive(false);
    areaObject->SetActive(true);
    // 1.2 seconds after the first showing but 0.6 after the second: the player is still ignored,
    // because the wait restarted.
    Seconds(0.6f);
    StepOn();
    EXPECT_FALSE(area->IsTakingPayment());
    StepOff();
    // Brings the time since the last showing to about 1.1 seconds, past the wait.
    Seconds(0.5f);
    StepOn();
    EXPECT_TRUE(area->IsTakingPayment());
}

TEST_F(UnlockAreaTest, ARewardedAreaNeedsEveryAdvertAndKeepsTheCountAcrossARestart) {
    wallet->SetResource(1000);
    ReadyArea({.PayType = UnlockAreaPayType::Rewarded, .RewardedCount = 3});
    EXPECT_EQ(costText->Text(), "3<sprite=4>FREE");
    StepOn();
    Seconds(0.86f);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // Half full after 0.86 seconds, so the bar needs about 1.7 seconds in total; the later waits
    // of 1.8 seconds cover one full bar and one advert.
    EXPECT_NEAR(bar->Progress(), 0.5f, 0.02f);
    Seconds(1.0f);
    EXPECT_EQ(ads.ShownCount, 1);
    EXPECT_EQ(costText->Text(), "2<sprite=4>FREE");
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->Progress(), 0.0f);
    EXPECT_EQ(world.Save().GetInt(data->WatchedRewardedSaveKey()), 1);
    // The next advert needs the player to step off and on again.
    Seconds(3.0f);
    EXPECT_EQ(ads.ShownCount, 1);
    StepOff();

    Restart();
    ReadyArea({.PayType = UnlockAreaPayType::Rewarded, .RewardedCount = 3});
    EXPECT_EQ(area->WatchedRewardCount(), 1);
    EXPECT_EQ(costText->Text(), "2<sprite=4>FREE");
    StepOn();
    Seconds(1.8f);
    // Two of three watched: a single remaining advert is shown without a number.
    EXPECT_EQ(costText->Text(), "<sprite=4>FREE");
    EXPECT_FALSE(area->IsUnlock());
    StepOff();
    StepOn();
    Seconds(1.8f);
    EXPECT_TRUE(area->IsUnlock());
    // One advert before the restart and two after it.
    EXPECT_EQ(ads.ShownCount, 3);
    EXPECT_EQ(analytics.CountNamed("rewarded_for_area_Turret"), 3u);
    EXPECT_EQ(wallet->CountInInventory(), 1000);
}

TEST_F(UnlockAreaTest, ANoMoneyAreaIsPaidWithMoneyWhenTheWalletCanAndAdvertisedWhenItCannot) {
    const struct {
        int32_t Wallet;
        const char* Text;
        int AdvertsShown;
        int32_t WalletAfter;
    } cases[] = {
        {400, "<sprite=0>300", 0, 100},
        {100, "<sprite=0><color=#E74C3C>300</color>\n<sprite=4><color=#932DFF>免费</color>", 1, 100},
    };
    for (const auto& test : cases) {
        Restart();
        // Restart() reopens the same save file, so without the wipe the second row would find the
        // area already bought by the first.
        world.Save().DeleteAll();
        // The advert recorder outlives Restart() and has to be reset by hand.
        ads.ShownCount = 0;
        wallet->SetResource(test.Wallet);
        ReadyArea({.Cost = 300, .PayType = UnlockAreaPayType::RewardedOnNoMoney});
        EXPECT_EQ(costText->Text(), test.Text) << test.Wallet;
        StepOn();
        Seconds(1.0f);
        // The bar belongs to the advert path; paying with money never shows it here.
        EXPECT_EQ(bar->GetGameObject().ActiveSelf(), test.AdvertsShown > 0) << test.Wallet;
        // 3.2 seconds in all, enough for either the three-second payment or the bar and its
        // advert.
        Seconds(2.2f);
        EXPECT_TRUE(area->IsUnlock()) << test.Wallet;
        EXPECT_EQ(ads.ShownCount, test.AdvertsShown) << test.Wallet;
        // Paying takes 300 of the 400; the advert leaves the 100 untouched.
        EXPECT_EQ(wallet->CountInInventory(), test.WalletAfter) << test.Wallet;
    }
}

TEST_F(UnlockAreaTest, WithoutAnAdvertToShowThePlayerHasToStepOnAgain) {
    ads.DefaultAnswer.Available = false;
    // The wallet is empty, so this pay type falls back to adverts, of which none can be shown.
    ReadyArea({.PayType = UnlockAreaPayType::RewardedOnNoMoney});
    StepOn();
    Seconds(2.0f);
    EXPECT_FALSE(area->IsTakingPayment());
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    ads.DefaultAnswer.Available = true;
    Seconds(2.0f);
    // An advert becoming available does not revive the failed attempt while the player stays in
    // place.
    EXPECT_FALSE(area->IsUnlock());
    StepOff();
    StepOn();
    Seconds(2.0f);
    EXPECT_TRUE(area->IsUnlock());
}

TEST_F(UnlockAreaTest, AnAreaBoughtBeforeSetsUpWhatItSoldTwoRealSecondsAfterStartAndNothingMore) {
    // Written before the area is built, because the area looks up its saved state when it starts.
    world.Save().SetBool("Turret", true);
    MakeArea({.PayType = UnlockAreaPayType::Rewarded});
    Frames(1);
    // The turret and the square switch within the first frame; only the responses wait for the two
    // seconds.
    EXPECT_TRUE(turret->ActiveSelf());
    EXPECT_FALSE(square->ActiveSelf());
    // Real time: a paused game still sets it up.
    world.GetTime().SetTimeScale(0.0f);
    Seconds(1.9f);
    EXPECT_TRUE(journal.empty());
    Seconds(0.2f);
    // The replay runs the action first and leaves out OnUnlockEvent, unlike a fresh purchase, and
    // makes no sound, haptic or analytics event.
    EXPECT_EQ(journal, (Journal{"OnUnlockedAction", "OnUnlocked"}));
    EXPECT_TRUE(audio.Sounds.empty());
    EXPECT_TRUE(haptics.Played.empty());
    EXPECT_TRUE(analytics.Events.empty());

    // Stepping on a bought area starts nothing: no advert, no second unlock.
    world.GetTime().SetTimeScale(1.0f);
    StepOn();
    Seconds(3.0f);
    EXPECT_FALSE(area->IsRewardedPayment());
    EXPECT_EQ(ads.ShownCount, 0);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(UnlockAreaTest, AnAreaDisabledWhilePayingStopsAndSavesThePayment) {
    wallet->SetResource(1000);
    ReadyArea();
    StepOn();
    Seconds(1.0f);
    ASSERT_GT(area->PaidCost(), 0);
    areaObject->SetActive(false);
    EXPECT_FALSE(area->IsTakingPayment());
    // Disabling must save the amount by itself, without the player stepping off.
    EXPECT_EQ(SavedPaid(), area->PaidCost());
    const int32_t paid = area->PaidCost();
    Seconds(0.5f);
    areaObject->SetActive(true);
    Seconds(2.0f);
    // The player is still standing there when the area returns, and must not be charged without
    // stepping on again.
    EXPECT_EQ(area->PaidCost(), paid);
    EXPECT_EQ(wallet->CountInInventory() + paid, 1000);
}

TEST_F(UnlockAreaTest, AfterAWipeNothingIsWrittenAndARestartedAreaIsLockedAndUnpaid) {
    const struct {
        const char* Name;
        bool ThroughTheArea;
    } cases[] = {{"the area's wipe", true}, {"the unlockable's wipe", false}};
    for (const auto& test : cases) {
        Restart();
        // Saved before the area is built, so it starts with 100 paid.
        world.Save().SetInt("Turret_PAIDCOST", 100);
        world.Save().SetInt("Turret_WATCHEDREWARDED", 0);
        wallet->SetResource(1000);
        ReadyArea({.Cost = 300});
        // 300 - 100 = 200 proves the saved payment was loaded before it is wiped.
        ASSERT_EQ(area->RemainingCost(), 200) << test.Name;
        if (test.ThroughTheArea) {
            area->DeleteSave();
        } else {
            data->DeleteSave(world.Save());
        }
        for (const std::string key : {"Turret", "Turret_PAIDCOST", "Turret_WATCHEDREWARDED"}) {
            EXPECT_FALSE(world.Save().HasKey(key)) << test.Name << ": " << key;
        }
        // Values in memory stay: the wipe takes effect at the next start.
        StepOn();
        // The remaining 200 takes two seconds, so the purchase completes after the wipe.
        Seconds(2.5f);
        ASSERT_TRUE(area->IsUnlock()) << test.Name;
        // Pausing and quitting must not write the wiped keys back, although the area is unlocked
        // in memory.
        world.NotifyApplicationPause(true);
        world.NotifyApplicationQuit();
        for (const std::string key : {"Turret", "Turret_PAIDCOST", "Turret_WATCHEDREWARDED"}) {
            EXPECT_FALSE(world.Save().HasKey(key)) << test.Name << ": " << key;
        }

        Restart();
        MakeArea({.Cost = 300});
        Frames(1);
        EXPECT_FALSE(area->IsUnlock()) << test.Name;
        EXPECT_EQ(area->RemainingCost(), 300) << test.Name;
    }
}

TEST_F(UnlockAreaTest, ARewardArrivingAfterTheAreaIsGoneBuysNothing) {
    // The video answers five seconds after it is shown, leaving time to destroy the area in
    // between.
    ads.Script({.DelaySeconds = 5.0f});
    ReadyArea({.PayType = UnlockAreaPayType::Rewarded});
    StepOn();
    Seconds(1.8f);
    ASSERT_EQ(ads.ShownCount, 1);
    ASSERT_EQ(ads.ResultCount, 0);
    // These three conditions make sure the advert is running and its reward outstanding; otherwise
    // the rest would prove nothing.
    ASSERT_TRUE(AdHandler::Instance(world)->HasPendingReward());
    world.Destroy(*areaObject);
    Frames(1);
    Seconds(5.0f);
    ASSERT_EQ(ads.ResultCount, 1);
    // The area is destroyed, so the result is read from the unlockable asset and the journal.
    EXPECT_FALSE(data->IsUnlocked);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UnlockAreaTest, AReplayDueAfterTheAreaIsGoneDoesNothing) {
    world.Save().SetBool("Turret", true);
    MakeArea();
    // Starts the area, and with it the two-second wait for the replay; the area is destroyed
    // before that ends.
    Frames(1);
    world.Destroy(*areaObject);
    Seconds(2.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UnlockAreaTest, ThePricePopsWhenThePlayerStepsOnAndSettlesBackWhenTheyLeave) {
    wallet->SetResource(1000);
    ReadyArea();
    // Too fast to count as standing still, so no payment runs while the price display is animated.
    playerSpeed->SetValue(5.0f);
    StepOn();
    float largest = 0.0f;
    for (int frame = 0; frame < 13; ++frame) {
        largest = std::max(largest, visuals->GetTransform().LocalScale().x);
        Frames(1);
    }
    // The scale overshoots before settling: it passes 1.35 on the way to its resting size of 1.3.
    EXPECT_GT(largest, 1.35f);
    EXPECT_NEAR(visuals->GetTransform().LocalScale().x, 1.3f, 1e-4f);
    StepOff();
    Frames(13);
    EXPECT_NEAR(visuals->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(UnlockAreaTest, WalletAndAreaAgreeOnDiskAfterEveryFrame) {
    wallet->SetResource(400);
    ReadyArea({.Cost = 300});
    const std::string walletKey = wallet->SaveKey();
    StepOn();
    bool sawUnlock = false;
    for (int frame = 0; frame < 160; ++frame) {
        Frames(1);
        // Reads a copy of the save file as it is after this frame, so changes held only in memory
        // do not count.
        const auto disk = StoreOnDisk();
        const int32_t paid = disk->GetInt("Turret_PAIDCOST");
        // Wallet and payment must be written together: if the game ended here, no money may be
        // lost or counted twice.
        ASSERT_EQ(disk->GetInt(walletKey) + paid, 400) << "after frame " << frame;
        // The unlocked flag reaches the disk in the same frame as the last unit, neither earlier
        // nor later.
        ASSERT_EQ(disk->GetBool("Turret"), paid == 300) << "after frame " << frame;
        sawUnlock = sawUnlock || paid == 300;
    }
    // Makes sure the loop ran past the purchase, so the frame where the unlock is written was
    // among those checked.
    EXPECT_TRUE(sawUnlock);
}

}  // namespace
}  // namespace halvorn::testing
