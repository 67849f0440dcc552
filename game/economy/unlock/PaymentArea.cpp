/*
 * Takes a price out of the player's wallet, or offers an advert in its place, while the player
 * stays on the area. OnPlayerEnter starts a visit and fixes how it is paid, OnUpdate moves it on,
 * and OnPlayerExit or OnDisable ends it. Payment runs through TakePaymentStep and CheckIfBought to
 * OnPaidInFull, the advert countdowns through ShowAdvert to OnAdvertGranted. Derived classes
 * supply the currency, the price and the result of a purchase. _paidCost outlasts a visit, so a
 * partly paid area asks only for the rest next time.
 */
#include "game/economy/unlock/PaymentArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/presentation/ProgressBar.h"
#include "game/services/AdHandler.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

// Subtracts in 64 bits, so that extreme values cannot overflow, and never goes below 0: 60 paid of
// 50 leaves 0.
int32_t PaymentArea::RemainingCost() const {
    return Mathf::SaturateToInt32(std::max<int64_t>(0, int64_t{_multipliedCost} - _paidCost));
}

void PaymentArea::OnEnable() {
    // Until the delay has passed, an enter is dropped rather than kept for later. The delay runs
    // on real time, so a changed game speed does not stretch it.
    _isInteractable = false;
    _interactableDelay = GetWorld().Tweens().DelayedCall(
        INTERACTABLE_DELAY,
        [self = Handle<PaymentArea>()] {
            PaymentArea* area = self.Get();
            if (area != nullptr && !area->IsDestroyed()) area->_isInteractable = true;
        },
        TweenClock::Real);
    // On the first enable SetUp has not run and there is no price yet, so OnStart subscribes
    // instead; this line serves later enables.
    if (_hasStarted) ListenToWallet(IsOffered());
}

void PaymentArea::OnStart() {
    const std::string& name = GetGameObject().Name();
    if (Currency() == nullptr) {
        Log::Warning("Paid area has no currency; nothing can be paid into it", name);
    } else if (Wallet() == nullptr) {
        Log::Warning("Paid area found no wallet of " + Currency()->Path() + " yet", name);
    }
    if (PlayerSpeed == nullptr) {
        Log::Warning("Paid area has no PlayerSpeed; it takes payment whether the player stands or walks",
                     name);
    }
    // SetUp comes first: it settles the price that wallet updates will redraw. The missing
    // references above only cause warnings, and the area still starts.
    SetUp();
    _hasStarted = true;
    ListenToWallet(IsOffered());
}

void PaymentArea::OnDisable() {
    _interactableDelay.Kill();
    if (_isTakingPayment || _isRewardedPayment) EndVisit();
    _scaleTween.Kill();
    // The killed tween may have stopped halfway, so the scale is put back by hand for the next
    // enable.
    if (GameObject* visuals = CostVisuals.Get()) visuals->GetTransform().SetLocalScale(Vector3::One());
    // Comes after EndVisit, whose redraw may look the wallet up and subscribe to it on the way.
    ListenToWallet(false);
}

void PaymentArea::OnPlayerEnter(PlayerCollider&) {
    if (!_isInteractable || !IsOffered()) return;
    // Decided once per visit: with 40 in the wallet and 100 to pay, a RewardedOnNoMoney area
    // counts down to an advert, and money earned meanwhile changes nothing until the next enter.
    _useResourceToPay = WalletCanPayTheRest();
    StartPayment();
    PopCostVisuals(POP_SCALE, Ease::OutBack);
}

void PaymentArea::OnPlayerExit(PlayerCollider&) {
    // Does not ask IsOffered: after a purchase the area is no longer offered, yet its bar and
    // visuals still have to be reset.
    if (!_isInteractable) return;
    EndVisit();
    PopCostVisuals(1.0f, Ease::InBack);
}

void PaymentArea::StartPayment() {
    if (PayType == UnlockAreaPayType::Rewarded) {
        _isRewardedPayment = true;
        _rewardedProcessElapsedTime = 0.0f;
        ShowProgressBar(true);
        SetProgress(0.0f);
    } else {
        _isTakingPayment = true;
    }
}

// Leaves the progress bar and the no-money countdown alone; EndVisit resets those too.
void PaymentArea::StopPayment() {
    _isTakingPayment = false;
    _isRewardedPayment = false;
    _rewardedProcessElapsedTime = 0.0f;
    UpdateCostUI();
}

void PaymentArea::EndVisit() {
    StopPayment();
    _elapseRewardNoMoneyTime = 0.0f;
    ShowProgressBar(false);
    SetProgress(0.0f);
}

void PaymentArea::OnUpdate() {
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    if (_isRewardedPayment) AdvanceRewardedCountdown(deltaTime);
    if (!_isTakingPayment) return;
    if (PayType != UnlockAreaPayType::RewardedOnNoMoney || _useResourceToPay) {
        // Only paying needs the player to stand still; both advert countdowns also run while the
        // player walks.
        if (IsStandingStill()) TakePaymentStep(deltaTime);
    } else {
        AdvanceNoMoneyCountdown(deltaTime);
    }
}

void PaymentArea::AdvanceRewardedCountdown(float deltaTime) {
    const float activationTime = RemoteManager::Of(GetWorld()).RewardedAreaActivationTime;
    _rewardedProcessElapsedTime += deltaTime;
    // An activation time of 0 shows a full bar, avoids the division and ends the countdown in this
    // same frame.
    SetProgress(activationTime > 0.0f ? _rewardedProcessElapsedTime / activationTime : 1.0f);
    if (_rewardedProcessElapsedTime < activationTime) return;
    ShowProgressBar(false);
    SetProgress(0.0f);
    // Cleared before the advert is shown, so that it is requested once and another countdown needs
    // a new enter.
    _isRewardedPayment = false;
    _rewardedProcessElapsedTime = 0.0f;
    ShowAdvert();
}

void PaymentArea::AdvanceNoMoneyCountdown(float deltaTime) {
    const float activationTime = RemoteManager::Of(GetWorld()).RewardedAreaActivationTime;
    ShowProgressBar(true);
    _elapseRewardNoMoneyTime += deltaTime;
    SetProgress(activationTime > 0.0f ? _elapseRewardNoMoneyTime / activationTime : 1.0f);
    // The time has to be exceeded here, not just reached.
    if (_elapseRewardNoMoneyTime <= activationTime) return;
    ShowProgressBar(false);
    SetProgress(0.0f);
    _elapseRewardNoMoneyTime = 0.0f;
    _isTakingPayment = false;
    ShowAdvert();
}

// Rounded up, so that even a cheap area takes at least one unit a frame; in double precision with the
// rest as the cap, so that rounding can never take more than the rest.
void PaymentArea::TakePaymentStep(float deltaTime) {
    // The whole price is spread over TRANSACTION_DURATION. If that were 2 s, a price of 600 would
    // cost 6 in a frame of 0.02 s, or 5 if only 5 were left; a price of 10 gives 0.1, rounded up
    // to 1.
    const double share = static_cast<double>(deltaTime) * _multipliedCost / TRANSACTION_DURATION;
    const double capped = std::clamp(share, 0.0, static_cast<double>(RemainingCost()));
    const auto step = static_cast<int32_t>(std::ceil(capped));
    InventoryElement* wallet = Wallet();
    // An empty or missing wallet pays 0, and the visit goes on until there is something to take.
    const int32_t pay = wallet != nullptr ? std::min(step, wallet->CountInInventory()) : 0;
    if (pay > 0) {
        wallet->RemoveResource(pay);
        _paidCost = Mathf::SaturatingAdd(_paidCost, pay);
    }
    SendFlyingNotes();
    // Runs even if nothing was paid, which is how an area with a price of 0 gets bought.
    CheckIfBought();
    UpdateCostUI();
}

// Without a PlayerSpeed the player always counts as standing.
bool PaymentArea::IsStandingStill() const {
    return PlayerSpeed == nullptr || PlayerSpeed->Value() <= STANDING_SPEED;
}

// What is below a whole note when one flies stays behind only until the next note: the count restarts
// from the amount paid at that moment.
void PaymentArea::SendFlyingNotes() {
    // Whole notes only. If a note were worth 5, 12 paid would send 2 and restart the count at 12,
    // so the next would fly at 17.
    const int64_t count = (int64_t{_paidCost} - _paidAmountAtLastSpawn) / NOTE_VALUE;
    if (count <= 0) return;
    // Moved on before the checks below, so that notes which cannot fly now do not pile up and
    // burst out later.
    _paidAmountAtLastSpawn = _paidCost;
    const ResourceSo* currency = Currency();
    InventoryElement* wallet = Wallet();
    if (currency == nullptr || currency->Object == nullptr || wallet == nullptr) return;
    const Vector3 from = wallet->GetTransform().Position();
    // Notes above the limit are dropped, not postponed; they are only for show, as the payment is
    // already booked.
    const int64_t sent = std::min<int64_t>(count, MAX_NOTES_PER_FRAME);
    for (int64_t i = 0; i < sent; ++i) SendNote(*currency->Object, from);
}

void PaymentArea::SendNote(const ObjectTemplate& note, Vector3 from) {
    World& world = GetWorld();
    const Ref<GameObject> spawned = world.Pool().Spawn(note, from, Quaternion::Identity());
    GameObject* object = spawned.Get();
    if (object == nullptr) return;
    ResourceObject* item = object->GetComponent<ResourceObject>();
    if (item == nullptr) {
        // Reported once per area, since this could otherwise repeat with each note.
        if (!_reportedNoteWithoutItem) {
            Log::Warning("The item template " + note.Path() + " has no ResourceObject; no notes fly",
                         GetGameObject().Name());
            _reportedNoteWithoutItem = true;
        }
        world.Pool().Return(*object);
        return;
    }
    // Only the note is touched from here on: it lands and goes back to the pool even if the area has gone.
    item->MoveTo(GetTransform(), [spawned] {
        GameObject* landed = spawned.Get();
        if (landed == nullptr) return;
        NodeTweens::Scale(landed->GetWorld().Tweens(), landed->GetTransform(), NOTE_SHRINK_SCALE,
                          NOTE_SHRINK_DURATION)
            .SetEase(Ease::OutBack)
            .OnComplete([spawned] {
                GameObject* shrunk = spawned.Get();
                if (shrunk == nullptr) return;
                // The pool hands the same object out again, so it must go back at full size.
                shrunk->GetTransform().SetLocalScale(Vector3::One());
                shrunk->GetWorld().Pool().Return(*shrunk);
            });
    });
}

void PaymentArea::CheckIfBought() {
    if (_paidCost < _multipliedCost) return;
    // Stops the payment before the hook runs, so that the next update cannot buy the area a second
    // time.
    StopPayment();
    OnPaidInFull();
}

void PaymentArea::ShowAdvert() {
    if (QuarrowEvent) AnalyticsEvents::RewardedForArea(AdvertEventKey(), AnalyticsLevel());
    // The area may be gone by the time the reward arrives, so the callback holds a handle and
    // checks it.
    AdHandler::ShowRewarded(GetWorld(), [self = Handle<PaymentArea>()] {
        PaymentArea* area = self.Get();
        if (area != nullptr && !area->IsDestroyed()) area->OnAdvertGranted();
    });
}

void PaymentArea::PopCostVisuals(float scale, Ease ease) {
    // An enter and an exit in quick succession would otherwise leave two tweens pulling at the
    // same scale.
    _scaleTween.Kill();
    GameObject* visuals = CostVisuals.Get();
    if (visuals == nullptr) return;
    _scaleTween = NodeTweens::Scale(GetWorld().Tweens(), visuals->GetTransform(), scale, POP_DURATION)
                      .SetEase(ease, POP_OVERSHOOT);
}

void PaymentArea::ShowProgressBar(bool shown) {
    // The qualified name is needed because the member ProgressBar hides the class of that name.
    if (::halvorn::ProgressBar* bar = ProgressBar.Get()) bar->GetGameObject().SetActive(shown);
}

void PaymentArea::SetProgress(float progress) {
    if (::halvorn::ProgressBar* bar = ProgressBar.Get()) bar->SetProgress(progress);
}

InventoryElement* PaymentArea::Wallet() {
    if (InventoryElement* wallet = _inventoryElementData.Get()) return wallet;
    // A wallet that went away took our subscription with it.
    _playerInventoryListening = false;
    const ResourceSo* currency = Currency();
    InventoryElement* wallet =
        currency != nullptr ? InventoryOwner::GetInventoryElement(GetWorld(), currency) : nullptr;
    if (wallet == nullptr) return nullptr;
    _inventoryElementData = wallet->Handle<InventoryElement>();
    // Makes up for a ListenToWallet(true) that came before there was a wallet to subscribe to.
    if (_shouldListenToWallet) {
        wallet->OnCountChangedAfterCooldown.Subscribe(this, &PaymentArea::OnWalletSettled);
        _playerInventoryListening = true;
    }
    return wallet;
}

void PaymentArea::ListenToWallet(bool listen) {
    // Stored before the lookup, because Wallet() acts on it: a newly found wallet is subscribed
    // there, and the comparison below then prevents a second subscription. Without a wallet the
    // wish is kept for a later lookup.
    _shouldListenToWallet = listen;
    InventoryElement* wallet = Wallet();
    if (wallet == nullptr || listen == _playerInventoryListening) return;
    if (listen) {
        wallet->OnCountChangedAfterCooldown.Subscribe(this, &PaymentArea::OnWalletSettled);
    } else {
        wallet->OnCountChangedAfterCooldown.Unsubscribe(this, &PaymentArea::OnWalletSettled);
    }
    _playerInventoryListening = listen;
}

void PaymentArea::OnWalletSettled() {
    UpdateCostUI();
}

// No wallet counts as 0, which is enough only when nothing is left to pay.
bool PaymentArea::WalletCanPayTheRest() {
    const InventoryElement* wallet = Wallet();
    return (wallet != nullptr ? wallet->CountInInventory() : 0) >= RemainingCost();
}

int32_t PaymentArea::AnalyticsLevel() const {
    return CurrentBaseIndex != nullptr ? CurrentBaseIndex->Value() : 0;
}

int32_t PaymentArea::PriceWithMultiplier(float price, float multiplier) const {
    // Rounded down: a price of 99 at 1.5 gives 148.5 and so 148.
    const int32_t multiplied = Mathf::FloatToIntSaturating(price * multiplier);
    if (multiplied >= 0) return multiplied;
    Log::Warning("Paid area has a price below 0; it asks 0 instead", GetGameObject().Name());
    return 0;
}

void PaymentArea::Reflect(TypeBuilder<PaymentArea>& builder) {
    // Only the configured fields are registered; the amount paid and the state of the visit are
    // not among them.
    builder.Field("PayType", &PaymentArea::PayType)
        .Field("PlayerSpeed", &PaymentArea::PlayerSpeed)
        .Field("CostVisuals", &PaymentArea::CostVisuals)
        .Field("ProgressBar", &PaymentArea::ProgressBar)
        .Field("MoneyResource", &PaymentArea::MoneyResource)
        .Field("GemResource", &PaymentArea::GemResource)
        .Field("QuarrowEvent", &PaymentArea::QuarrowEvent)
        .Field("CurrentBaseIndex", &PaymentArea::CurrentBaseIndex);
}

}  // namespace halvorn
