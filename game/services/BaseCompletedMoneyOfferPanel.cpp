/*
 * Keeps a label showing the worth of the banknotes on the ground plus those in the player's stack.
 * OnEnable subscribes to both sources and refreshes once; after that each change event calls
 * UpdateText, which recounts from scratch. OnDisable ends the subscriptions through the remembered
 * _listeningToGround and _stack. Either source may be missing and then counts as 0.
 */
#include "game/services/BaseCompletedMoneyOfferPanel.h"

#include <cstdint>
#include <string>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/ICountedStack.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void BaseCompletedMoneyOfferPanel::OnEnable() {
    if (MoneyCountOnTheGround != nullptr) {
        MoneyCountOnTheGround->OnValueChanged.Subscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        // Remembered separately, so OnDisable unsubscribes from this same object even if
        // MoneyCountOnTheGround is reassigned meanwhile.
        _listeningToGround = MoneyCountOnTheGround;
    } else {
        EditorDebug::LogWarning("BaseCompletedMoneyOfferPanel has no MoneyCountOnTheGround",
                                &GetGameObject());
    }
    const Transform* node = PlayerMoneyStackArea != nullptr ? PlayerMoneyStackArea->Value() : nullptr;
    ICountedStack* stack = node != nullptr ? node->GetGameObject().GetComponent<ICountedStack>() : nullptr;
    if (stack != nullptr) {
        stack->ItemAdded().Subscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        stack->ItemRemoved().Subscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        // The handle is taken from the Component side of the object, hence the cross-cast; in its
        // reference form dynamic_cast throws if the stack is not a Component.
        _stack = dynamic_cast<Component&>(*stack).Handle<ICountedStack>();
    } else {
        EditorDebug::LogWarning(
            "BaseCompletedMoneyOfferPanel found no stack area through PlayerMoneyStackArea",
            &GetGameObject());
    }
    // The subscriptions report only later changes, so the current amount is filled in now.
    UpdateText();
}

void BaseCompletedMoneyOfferPanel::OnDisable() {
    if (_listeningToGround != nullptr) {
        _listeningToGround->OnValueChanged.Unsubscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        _listeningToGround = nullptr;
    }
    // The stack may be destroyed while the panel is open; the handle then gives null and there is
    // nothing to unsubscribe from.
    if (ICountedStack* stack = _stack.Get()) {
        stack->ItemAdded().Unsubscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        stack->ItemRemoved().Unsubscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
    }
    _stack = Ref<ICountedStack>();
}

void BaseCompletedMoneyOfferPanel::UpdateText() {
    RichTextLabel* label = MoneyAmountText.Get();
    if (label == nullptr) return;
    const int64_t onTheGround = MoneyCountOnTheGround != nullptr ? MoneyCountOnTheGround->Value() : 0;
    const ICountedStack* stack = _stack.Get();
    const int64_t inTheStack = stack != nullptr ? stack->ItemsInStack() : 0;
    // With 12 on the ground, 8 in the stack and a BanknoteValue of 5, the amount is (12 + 8) * 5 =
    // 100, shown as +100 before the sprite.
    label->SetText("+" + FormatInt((onTheGround + inTheStack) * RemoteManager::Of(GetWorld()).BanknoteValue) +
                   "<sprite=0>");
}

void BaseCompletedMoneyOfferPanel::Reflect(TypeBuilder<BaseCompletedMoneyOfferPanel>& builder) {
    builder.Field("MoneyCountOnTheGround", &BaseCompletedMoneyOfferPanel::MoneyCountOnTheGround)
        .Field("MoneyAmountText", &BaseCompletedMoneyOfferPanel::MoneyAmountText)
        .Field("PlayerMoneyStackArea", &BaseCompletedMoneyOfferPanel::PlayerMoneyStackArea)
        .Operation("UpdateText", &BaseCompletedMoneyOfferPanel::UpdateText);
}

}  // namespace halvorn
