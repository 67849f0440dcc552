#include "game/economy/resources/InventoryUiElement.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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
    _isInitialized = true;
    Subscribe();
    UpdateText();
}

void InventoryUiElement::OnEnable() {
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
    _isSubscribed = false;
    if (InventoryElement* holder = _resourceHolder.Get())
        holder->OnCountChangedIndependentFromCooldown.Unsubscribe(this, &InventoryUiElement::UpdateText);
}

void InventoryUiElement::UpdateText() {
    const InventoryElement* holder = _resourceHolder.Get();
    RichTextLabel* label = Text.Get();
    if (holder == nullptr || label == nullptr) return;
    const int32_t sprite = ResourceData != nullptr ? ResourceData->TextSpriteIndex : 0;
    label->SetText(MoneyFormat::DefaultWithoutIcon(holder->CountInInventory()) +
                   "<sprite=" + FormatInt(sprite) + ">");
}

void InventoryUiElement::Reflect(TypeBuilder<InventoryUiElement>& builder) {
    builder.Field("ResourceData", &InventoryUiElement::ResourceData).Field("Text", &InventoryUiElement::Text);
}

}  // namespace halvorn
