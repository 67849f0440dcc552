#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class InventoryUiElement;
class StackToInventoryTransfer;

// What a delivery shows: a floating "+N" at the wallet's display as the pile is credited, and the
// display counting up as the notes land rather than jumping at once. A note that never lands (taken back
// into the pool on its way) cannot hold the count back for more than MAX_HOLD_SECONDS.
class DeliveryFeedback : public Component {
public:
    static constexpr float MAX_HOLD_SECONDS = 3.0f;

    Ref<StackToInventoryTransfer> Transfer;
    Ref<InventoryUiElement> WalletDisplay;
    Color TextColor{0.55f, 0.95f, 0.45f, 1.0f};

    static void Reflect(TypeBuilder<DeliveryFeedback>& builder);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Credited(int32_t amount);
    void Landed(int32_t amount);

    Ref<StackToInventoryTransfer> _subscribedTo;
    float _holdingFor = -1.0f;
};

}  // namespace halvorn
