/*
 * Keeps a label in step with one inventory element's count, less an amount that is temporarily
 * held back. OnStart looks the element up and subscribes to it; OnDisable and OnEnable drop and
 * restore that subscription. Count changes, holds and releases refresh the label through
 * UpdateText, which takes its number from Shown.
 */
#include "game/economy/resources/InventoryUiElement.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/MoneyFormat.h"

namespace halvorn {

void InventoryUiElement::OnStart() {
    if (InventoryElement* holder = InventoryOwner::GetInventoryElement(GetWorld(), ResourceData)) {
        _resourceHolder = holder->Handle<InventoryElement>();
    } else {
        Log::Warning("No inventory element holds " +
                         (ResourceData != nullptr ? ResourceData->Path() : "(none)") +
                         "; the amount stays blank",
                     GetGameObject().Name());
    }
    // Set even when the lookup failed: it is not repeated, and Subscribe and UpdateText both
    // return early without a holder.
    _isInitialized = true;
    Subscribe();
    UpdateText();
}

void InventoryUiElement::OnEnable() {
    // An enable before OnStart has no holder yet; OnStart does the subscribing and the first
    // refresh itself.
    if (!_isInitialized) return;
    Subscribe();
    UpdateText();
}

void InventoryUiElement::OnDisable() {
    Unsubscribe();
}

void InventoryUiElement::Subscribe() {
    InventoryElement* holder = _resourceHolder.Get();
    if (_isSubscribed || holder == nullptr) return;
    holder->OnCountChangedIndependentFromCooldown.Subscribe(this, &InventoryUiElement::UpdateText);
    _isSubscribed = true;
}

void InventoryUiElement::Unsubscribe() {
    if (!_isSubscribed) return;
    // Cleared before the holder is resolved, so the flag is right for a later Subscribe even if
    // the holder is gone.
    _isSubscribed = false;
    if (InventoryElement* holder = _resourceHolder.Get())
        holder->OnCountChangedIndependentFromCooldown.Unsubscribe(this, &InventoryUiElement::UpdateText);
}

void InventoryUiElement::HoldBack(int32_t amount) {
    if (amount <= 0) return;
    _heldBack += amount;
    UpdateText();
}

void InventoryUiElement::Release(int32_t amount) {
    if (amount <= 0 || _heldBack == 0) return;
    // Releasing more than is held stops at zero: with 30 held, releasing 50 leaves 0, so the label
    // does not show more than the inventory has.
    _heldBack = std::max<int64_t>(0, _heldBack - amount);
    UpdateText();
}

void InventoryUiElement::ReleaseAll() {
    if (_heldBack == 0) return;
    _heldBack = 0;
    UpdateText();
}

// Never below nothing: a purchase while notes still fly in takes from what is shown.
int32_t InventoryUiElement::Shown() const {
    const InventoryElement* holder = _resourceHolder.Get();
    if (holder == nullptr) return 0;
    // _heldBack makes the subtraction 64-bit. With 100 in the inventory, 40 held back shows 60 and
    // 130 held back shows 0.
    return Mathf::SaturateToInt32(std::max<int64_t>(0, holder->CountInInventory() - _heldBack));
}

void InventoryUiElement::UpdateText() {
    const InventoryElement* holder = _resourceHolder.Get();
    RichTextLabel* label = Text.Get();
    if (holder == nullptr || label == nullptr) return;
    const int32_t sprite = ResourceData != nullptr ? ResourceData->TextSpriteIndex : 0;
    label->SetText(MoneyFormat::DefaultWithoutIcon(Shown()) + "<sprite=" + FormatInt(sprite) + ">");
}

void InventoryUiElement::Reflect(TypeBuilder<InventoryUiElement>& builder) {
    builder.Field("ResourceData", &InventoryUiElement::ResourceData).Field("Text", &InventoryUiElement::Text);
}

}  // namespace halvorn
