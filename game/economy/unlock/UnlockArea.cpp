/*
 * Sells one UnlockableSo for money, gems or adverts and remembers how far the purchase has got.
 * OnCreate loads the bought flag and the saved progress, then SetUp works out the price and shows
 * the matching objects. From there the payment code of PaymentArea reports back through
 * OnPaidInFull or OnAdvertGranted, and both lead to Unlock. _paidCost and _watchedRewardCount hold
 * the progress, and their _saved twins tell OnLateUpdate whether a write is due.
 */
#include "game/economy/unlock/UnlockArea.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/unlock/AreaPriceText.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/framework/GameEvent.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

bool UnlockArea::IsUnlock() const {
    return Data != nullptr && Data->IsUnlocked;
}

// Not the plain opposite of IsUnlock: without Data both return false, so such an area is neither
// bought nor for sale.
bool UnlockArea::IsOffered() const {
    return Data != nullptr && !Data->IsUnlocked;
}

const ResourceSo* UnlockArea::Currency() const {
    return Data != nullptr ? Data->ResourceType : nullptr;
}

void UnlockArea::OnCreate() {
    if (Data == nullptr) {
        Log::Error("UnlockArea has no Data; it sells nothing", GetGameObject().Name());
        return;
    }
    if (PayType != UnlockAreaPayType::PayCost && GetValueOnRemote) {
        RewardedCount = RemoteManager::Of(GetWorld()).BossAreaRewardedCount;
    }
    // The asset's flag is loaded before the area's own progress, and both come before SetUp, which
    // reads them to choose the visuals and the remaining price.
    Data->Load(GetWorld().Save());
    Load();
}

void UnlockArea::SetUp() {
    if (Data == nullptr) return;
    // Overrides PayType before UpdateVisualState below, because the price text is formatted by pay
    // type.
    if (IsUnlockableForWorker && !RemoteManager::Of(GetWorld()).OnUnlockShowRewardForWorker)
        PayType = UnlockAreaPayType::PayCost;
    const ResourceSo* currency = Data->ResourceType;
    const auto price = static_cast<float>(Data->UnlockCost);
    // Currencies are matched by asset pointer. The null check keeps a missing currency from
    // matching an unassigned MoneyResource. The result is truncated: a price of 25 with a
    // multiplier of 1.5 gives 37.
    if (currency != nullptr && currency == MoneyResource) {
        _multipliedCost =
            PriceWithMultiplier(price, RemoteManager::Of(GetWorld()).UnlockableAreaMoneyCostMultiplier);
    } else if (currency != nullptr && currency == GemResource) {
        _multipliedCost =
            PriceWithMultiplier(price, RemoteManager::Of(GetWorld()).UnlockableAreaGemCostMultiplier);
    } else {
        Log::Warning("UnlockArea sells " + Data->Path() +
                         " in a currency that is neither its MoneyResource nor its GemResource; it asks 0",
                     GetGameObject().Name());
        _multipliedCost = 0;
    }
    // Needs _multipliedCost to be set already, since the price text shows what remains of it.
    UpdateVisualState();
    if (!Data->IsUnlocked) return;
    GetWorld().Tweens().DelayedCall(
        UNLOCKED_REPLAY_DELAY,
        [self = Handle<UnlockArea>()] {
            // The area may be gone by the time the delay ends, so the callback holds a handle and
            // checks it instead of capturing the raw pointer.
            UnlockArea* area = self.Get();
            if (area != nullptr && !area->IsDestroyed()) area->ReplayUnlock();
        },
        TweenClock::Real);
}

// Sets up again what the area sold: no sound, haptic, analytics or game event, since nothing was bought.
void UnlockArea::ReplayUnlock() {
    OnUnlockedAction.Invoke();
    OnUnlocked.Invoke();
}

void UnlockArea::StopPayment() {
    // The base goes first, so the save records the state it leaves behind.
    PaymentArea::StopPayment();
    Save();
}

void UnlockArea::OnPaidInFull() {
    Unlock();
}

// Asks IsOffered again because the grant can arrive frames after the request, when the area may
// already be bought. With RewardedCount 3, the first two grants (1 < 3, 2 < 3) only refresh the
// text and the third unlocks; a count of 1 or less unlocks on the first. The new count is saved
// before either branch.
void UnlockArea::OnAdvertGranted() {
    if (!IsOffered()) return;
    _watchedRewardCount = Mathf::SaturatingAdd(_watchedRewardCount, 1);
    Save();
    if (_watchedRewardCount < RewardedCount) {
        UpdateCostUI();
    } else {
        Unlock();
    }
}

std::string UnlockArea::AdvertEventKey() const {
    return Data != nullptr ? Data->SaveKey : std::string();
}

// Requires Data. The flag is set and stored before the responses run, so subscribers that ask
// IsUnlock already get true. UpdateVisualState also depends on that order, as it reads the same
// flag.
void UnlockArea::Unlock() {
    if (QuarrowEvent) AnalyticsEvents::AreaUnlocked(Data->SaveKey, AnalyticsLevel());
    Haptics::Of(GetWorld()).Trigger(HapticTypes::Success);
    AudioManager::Play(SoundId::UnlockArea);
    Data->Unlock(GetWorld().Save());
    OnUnlocked.Invoke();
    OnUnlockedAction.Invoke();
    UpdateVisualState();
    ListenToWallet(false);
    if (UnlockEvent && OnUnlockEvent != nullptr) OnUnlockEvent->Raise();
}

void UnlockArea::UpdateVisualState() {
    const bool unlocked = IsUnlock();
    for (const Ref<GameObject>& locked : LockedStateObjects) {
        if (GameObject* object = locked.Get()) object->SetActive(!unlocked);
    }
    for (const Ref<GameObject>& shown : UnlockedStateObjects) {
        if (GameObject* object = shown.Get()) object->SetActive(unlocked);
    }
    // A bought area has no price left to show, so its text is left alone.
    if (!unlocked) UpdateCostUI();
}

void UnlockArea::UpdateCostUI() {
    RichTextLabel* label = RemainingCostText.Get();
    if (label == nullptr || Data == nullptr) return;
    const int32_t spriteIndex = Data->ResourceType != nullptr ? Data->ResourceType->TextSpriteIndex : 0;
    // Subtracts in 64 bits so that extreme counts cannot overflow, then clamps back to int32. With
    // 3 required and 1 watched, 2 are left.
    const int32_t advertsLeft = Mathf::SaturateToInt32(int64_t{RewardedCount} - _watchedRewardCount);
    label->SetText(
        AreaPriceText::Format(PayType, spriteIndex, RemainingCost(), WalletCanPayTheRest(), advertsLeft));
}

void UnlockArea::DeleteSave() {
    if (Data != nullptr) Data->DeleteSave(GetWorld().Save());
    // Late update, destruction, pause and quit still call Save after this; the flag makes those
    // calls return early instead of writing the deleted keys back.
    _isDontSave = true;
}

// Compares against the last written values, so several payment steps within one frame end in a
// single save.
void UnlockArea::OnLateUpdate() {
    if (_paidCost != _savedPaidCost || _watchedRewardCount != _savedWatchedRewardCount) Save();
}

void UnlockArea::OnDestroy() {
    Save();
}

void UnlockArea::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void UnlockArea::OnApplicationQuit() {
    Save();
}

bool UnlockArea::IsSavingOff() const {
    return _isDontSave || Data == nullptr || Data->IsSavingDisabled();
}

// Writes both amounts together and then refreshes the copies. While saving is off the copies stay
// behind, so OnLateUpdate may call this each frame, and it returns at once.
void UnlockArea::Save() {
    if (IsSavingOff()) return;
    SaveStore& store = GetWorld().Save();
    store.SetInt(Data->PaidCostSaveKey(), _paidCost);
    store.SetInt(Data->WatchedRewardedSaveKey(), _watchedRewardCount);
    _savedPaidCost = _paidCost;
    _savedWatchedRewardCount = _watchedRewardCount;
}

// A stored amount below 0 can only be damage; it reads as nothing paid, nothing watched.
void UnlockArea::Load() {
    const SaveStore& store = GetWorld().Save();
    const std::string paidKey = Data->PaidCostSaveKey();
    const std::string watchedKey = Data->WatchedRewardedSaveKey();
    // A missing key leaves the field at its current value, which is 0 for a fresh area.
    if (store.HasKey(paidKey)) _paidCost = store.GetIntAtLeast(paidKey, 0, 0);
    if (store.HasKey(watchedKey)) _watchedRewardCount = store.GetIntAtLeast(watchedKey, 0, 0);
    // Notes fly for what is paid from now on, not in a burst for what was paid in an earlier run.
    _paidAmountAtLastSpawn = _paidCost;
    // The copies start equal to the loaded amounts, so the first late update has nothing to write
    // unless something was paid.
    _savedPaidCost = _paidCost;
    _savedWatchedRewardCount = _watchedRewardCount;
}

// Progress counters and OnUnlockedAction are left out: the former live in the save store, the
// latter is for subscribers in code.
void UnlockArea::Reflect(TypeBuilder<UnlockArea>& builder) {
    builder.Base<PaymentArea>()
        .Field("GetValueOnRemote", &UnlockArea::GetValueOnRemote)
        .Field("RewardedCount", &UnlockArea::RewardedCount)
        .Field("Data", &UnlockArea::Data)
        .Field("OnUnlocked", &UnlockArea::OnUnlocked)
        .Field("RemainingCostText", &UnlockArea::RemainingCostText)
        .Field("LockedStateObjects", &UnlockArea::LockedStateObjects)
        .Field("UnlockedStateObjects", &UnlockArea::UnlockedStateObjects)
        .Field("IsUnlockableForWorker", &UnlockArea::IsUnlockableForWorker)
        .Field("UnlockEvent", &UnlockArea::UnlockEvent)
        .Field("OnUnlockEvent", &UnlockArea::OnUnlockEvent)
        .Operation("DeleteSave", &UnlockArea::DeleteSave);
}

}  // namespace halvorn
