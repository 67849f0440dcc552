#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/economy/unlock/TriggerArea.h"
#include "game/economy/unlock/UnlockAreaPayType.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class FloatRef;
class GameObject;
class IntRef;
class InventoryElement;
class ObjectTemplate;
class ProgressBar;
class ResourceSo;

// A square on the ground that the player buys something on by standing still: the money drains from the
// wallet at a rate that pays the whole price in TRANSACTION_DURATION seconds, a note flying over for every
// NOTE_VALUE units, or the player waits out a countdown and watches an advert. What is bought, and what
// happens then, is the derived area's: an unlock area sells once, a cooldown object again and again.
class PaymentArea : public TriggerArea {
public:
    static constexpr float TRANSACTION_DURATION = 3.0f;
    // At or below this speed the player counts as standing still: walking across pays nothing.
    static constexpr float STANDING_SPEED = 0.1f;
    static constexpr int32_t NOTE_VALUE = 10;
    // A price in the millions would otherwise empty the pool onto one square in a single frame.
    static constexpr int32_t MAX_NOTES_PER_FRAME = 25;
    // Every enable: a player already standing where an area appears has to step on again.
    static constexpr float INTERACTABLE_DELAY = 1.0f;
    static constexpr float POP_SCALE = 1.3f;
    static constexpr float POP_DURATION = 0.25f;
    static constexpr float POP_OVERSHOOT = 3.0f;
    static constexpr float NOTE_SHRINK_SCALE = 0.1f;
    static constexpr float NOTE_SHRINK_DURATION = 0.2f;

    UnlockAreaPayType PayType = UnlockAreaPayType::PayCost;
    FloatRef* PlayerSpeed = nullptr;
    Ref<GameObject> CostVisuals;
    Ref<::halvorn::ProgressBar> ProgressBar;
    ResourceSo* MoneyResource = nullptr;
    ResourceSo* GemResource = nullptr;
    bool QuarrowEvent = false;  // whether paying and unlocking send their analytics events
    IntRef* CurrentBaseIndex = nullptr;

    static void Reflect(TypeBuilder<PaymentArea>& builder);

    // What is still to pay; never below 0.
    int32_t RemainingCost() const;
    int32_t PaidCost() const { return _paidCost; }
    int32_t MultipliedCost() const { return _multipliedCost; }
    bool IsTakingPayment() const { return _isTakingPayment; }
    bool IsRewardedPayment() const { return _isRewardedPayment; }

    virtual void StopPayment();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    void OnPlayerEnter(PlayerCollider& player) override;
    void OnPlayerExit(PlayerCollider& player) override;

    // Whether the area takes the player at all now (not bought yet, not used up).
    virtual bool IsOffered() const = 0;
    virtual const ResourceSo* Currency() const = 0;
    // The first frame: work out the price, show the state.
    virtual void SetUp() = 0;
    virtual void OnPaidInFull() = 0;
    // Runs only while the area exists; it may come frames after the request.
    virtual void OnAdvertGranted() = 0;
    // What the rewarded-offer event of this area is named after.
    virtual std::string AdvertEventKey() const = 0;
    virtual void UpdateCostUI() = 0;

    // The wallet of the area's currency, looked up again while there is none.
    InventoryElement* Wallet();
    // Subscribes the price text to the wallet's after-quiet callback, or ends that.
    void ListenToWallet(bool listen);
    bool WalletCanPayTheRest();
    int32_t AnalyticsLevel() const;
    // price x multiplier, truncated, within the int32 range and never below 0.
    int32_t PriceWithMultiplier(float price, float multiplier) const;

    int32_t _paidCost = 0;
    int32_t _multipliedCost = 0;
    int32_t _paidAmountAtLastSpawn = 0;

private:
    void StartPayment();
    void EndVisit();
    void AdvanceRewardedCountdown(float deltaTime);
    void AdvanceNoMoneyCountdown(float deltaTime);
    void TakePaymentStep(float deltaTime);
    bool IsStandingStill() const;
    void SendFlyingNotes();
    void SendNote(const ObjectTemplate& note, Vector3 from);
    void CheckIfBought();
    void ShowAdvert();
    void PopCostVisuals(float scale, Ease ease);
    void ShowProgressBar(bool shown);
    void SetProgress(float progress);
    void OnWalletSettled();

    bool _isTakingPayment = false;
    bool _isInteractable = false;
    bool _useResourceToPay = false;
    bool _isRewardedPayment = false;
    bool _playerInventoryListening = false;
    bool _shouldListenToWallet = false;
    bool _hasStarted = false;
    bool _reportedNoteWithoutItem = false;
    float _elapseRewardNoMoneyTime = 0.0f;
    float _rewardedProcessElapsedTime = 0.0f;
    TweenHandle _scaleTween;
    TweenHandle _interactableDelay;
    Ref<InventoryElement> _inventoryElementData;
};

}  // namespace halvorn
