/*
 * Adds a repeatable cycle to a payment area: offered, used, cooling down, offered again. Payment
 * in full and a granted advert both end in Use, which sets _isActivated; StartCooldown, called
 * from outside, trades that flag for _isOnCooldown, and OnUpdate clears it when the time has run
 * out. IsOffered is true only while both flags are off, and the base class relies on it to accept
 * a visit and to listen to the wallet.
 */
#include "game/economy/unlock/CooldownObject.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/unlock/AreaPriceText.h"
#include "game/economy/unlock/CooldownObjectData.h"
#include "game/framework/TimeFormat.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

bool CooldownObject::IsOffered() const {
    return !_isActivated && !_isOnCooldown;
}

const ResourceSo* CooldownObject::Currency() const {
    return ResourceType;
}

// Without data the cooldown is 0, so it ends in the first update after StartCooldown.
float CooldownObject::Cooldown() const {
    return CooldownObjectData != nullptr ? CooldownObjectData->Cooldown : 0.0f;
}

std::string CooldownObject::EventKey() const {
    return CooldownObjectData != nullptr ? CooldownObjectData->EventKey : std::string();
}

void CooldownObject::SetUp() {
    if (CooldownObjectData == nullptr) {
        Log::Error("CooldownObject has no CooldownObjectData; it is free and never rests",
                   GetGameObject().Name());
    }
    // Missing data makes the price 0, which the first payment step then counts as paid in full.
    const float price = CooldownObjectData != nullptr ? CooldownObjectData->Cost : 0.0f;
    // The null check keeps an unset ResourceType from matching an unset MoneyResource. Whatever is
    // not money takes the gem multiplier.
    const bool inMoney = ResourceType != nullptr && ResourceType == MoneyResource;
    _multipliedCost =
        PriceWithMultiplier(price, inMoney ? RemoteManager::Of(GetWorld()).UnlockableAreaMoneyCostMultiplier
                                           : RemoteManager::Of(GetWorld()).UnlockableAreaGemCostMultiplier);
    UpdateCostUI();
}

void CooldownObject::OnUpdate() {
    if (_isOnCooldown) {
        _elapsedTime += GetWorld().GetTime().DeltaTime();
        if (_elapsedTime < Cooldown()) {
            UpdateCostUI();
            // The base update is skipped while cooling down, so no payment or advert countdown
            // moves on.
            return;
        }
        // Cleared before the label is redrawn, because UpdateCostUI shows the time left for as
        // long as this flag is set.
        _isOnCooldown = false;
        if (BoxCollider* trigger = Collider.Get()) trigger->SetEnabled(true);
        UpdateCostUI();
        ListenToWallet(true);
    }
    PaymentArea::OnUpdate();
}

void CooldownObject::Use() {
    if (QuarrowEvent) AnalyticsEvents::CooldownObjectUsed(EventKey(), AnalyticsLevel());
    if (GameObject* visuals = CostVisuals.Get()) visuals->SetActive(false);
    if (BoxCollider* trigger = Collider.Get()) trigger->SetEnabled(false);
    Haptics::Of(GetWorld()).Trigger(HapticTypes::Success);
    OnUse.Invoke();
    _isActivated = true;
    UpdateCostUI();
    // Nothing is for sale until the cooldown ends, so changes in the wallet need not redraw the
    // label; OnUpdate subscribes again.
    ListenToWallet(false);
}

void CooldownObject::StartCooldown() {
    // Ignores a call without a use before it, and a second call during the cooldown, which would
    // otherwise restart the count.
    if (!_isActivated) return;
    _isActivated = false;
    if (GameObject* visuals = CostVisuals.Get()) visuals->SetActive(true);
    _elapsedTime = 0.0f;
    // The next use is paid from zero; without this the old payment would count as the new price.
    _paidCost = 0;
    // The next payment flies its notes from nothing paid again.
    _paidAmountAtLastSpawn = 0;
    _isOnCooldown = true;
}

void CooldownObject::OnPaidInFull() {
    Use();
}

// A reward that arrives after the object was used some other way buys nothing twice.
void CooldownObject::OnAdvertGranted() {
    if (IsOffered()) Use();
}

std::string CooldownObject::AdvertEventKey() const {
    return EventKey();
}

void CooldownObject::UpdateCostUI() {
    RichTextLabel* label = CostText.Get();
    if (label == nullptr) return;
    if (_isOnCooldown) {
        label->SetText(TimeFormat::FormatTime(Cooldown() - _elapsedTime));
        return;
    }
    // Sprite entry 0 stands in when there is no resource type.
    const int32_t spriteIndex = ResourceType != nullptr ? ResourceType->TextSpriteIndex : 0;
    // One advert buys one use, so the offer never shows a count.
    label->SetText(AreaPriceText::Format(PayType, spriteIndex, RemainingCost(), WalletCanPayTheRest(), 1));
}

void CooldownObject::Reflect(TypeBuilder<CooldownObject>& builder) {
    // Base registers the payment fields as well, so that both sets can be configured on this type.
    builder.Base<PaymentArea>()
        .Field("CooldownObjectData", &CooldownObject::CooldownObjectData)
        .Field("OnUse", &CooldownObject::OnUse)
        .Field("CostText", &CooldownObject::CostText)
        .Field("Collider", &CooldownObject::Collider)
        .Field("ResourceType", &CooldownObject::ResourceType)
        .Operation("Use", &CooldownObject::Use)
        .Operation("StartCooldown", &CooldownObject::StartCooldown);
}

}  // namespace halvorn
