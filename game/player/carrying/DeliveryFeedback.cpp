/*
 * Follows a transfer's two events to stage the wallet display. A credit holds its amount back from
 * the display and shows the floating text; each landing releases its own share. A timer releases
 * whatever is still held if landings fail to come.
 */
#include "game/player/carrying/DeliveryFeedback.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/resources/InventoryUiElement.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"
#include "game/framework/MoneyFormat.h"
#include "game/presentation/ui/FloatingTexts.h"

namespace halvorn {

void DeliveryFeedback::OnEnable() {
    StackToInventoryTransfer* transfer = Transfer.Get();
    if (transfer == nullptr) return;
    transfer->OnCredited.Subscribe(this, &DeliveryFeedback::Credited);
    transfer->OnItemArrived.Subscribe(this, &DeliveryFeedback::Landed);
    // Kept apart from Transfer so that OnDisable leaves the transfer it joined, even if the field
    // changes meanwhile.
    _subscribedTo = Transfer;
}

void DeliveryFeedback::OnDisable() {
    if (StackToInventoryTransfer* transfer = _subscribedTo.Get()) {
        transfer->OnCredited.Unsubscribe(this, &DeliveryFeedback::Credited);
        transfer->OnItemArrived.Unsubscribe(this, &DeliveryFeedback::Landed);
    }
    _subscribedTo = Ref<StackToInventoryTransfer>();
    // With the landings no longer heard, nothing else would release the held amount.
    if (InventoryUiElement* display = WalletDisplay.Get()) display->ReleaseAll();
    _holdingFor = -1.0f;
}

void DeliveryFeedback::OnUpdate() {
    // A negative value means no hold is being timed. Unscaled time keeps the limit the same in a
    // slowed game.
    if (_holdingFor < 0.0f) return;
    _holdingFor += GetWorld().GetTime().UnscaledDeltaTime();
    if (_holdingFor < MAX_HOLD_SECONDS) return;
    _holdingFor = -1.0f;
    if (InventoryUiElement* display = WalletDisplay.Get()) display->ReleaseAll();
}

void DeliveryFeedback::Credited(int32_t amount) {
    if (amount <= 0) return;
    InventoryUiElement* display = WalletDisplay.Get();
    if (display == nullptr) return;
    display->HoldBack(amount);
    // Each new credit restarts the limit for everything held, older amounts included.
    _holdingFor = 0.0f;
    const RectTransform* rect = display->GetComponent<RectTransform>();
    const Vector2 at = rect != nullptr ? rect->ScreenRect().PointAt({0.5f, 0.0f}) : Vector2::Zero();
    FloatingTexts::Of(GetWorld())
        .ShowFloatingText(at, "+" + MoneyFormat::DefaultWithoutIcon(amount), TextColor);
}

void DeliveryFeedback::Landed(int32_t amount) {
    // After a credit of 50, a landing of 10 leaves 40 held back.
    if (InventoryUiElement* display = WalletDisplay.Get()) display->Release(amount);
}

void DeliveryFeedback::Reflect(TypeBuilder<DeliveryFeedback>& builder) {
    builder.Field("Transfer", &DeliveryFeedback::Transfer)
        .Field("WalletDisplay", &DeliveryFeedback::WalletDisplay)
        .Field("TextColor", &DeliveryFeedback::TextColor);
}

}  // namespace halvorn
