#pragma once

#include "game/economy/stacks/DeliveryArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A gem pile, which the player's gem taker empties into the gem inventory.
class GemDeliveryArea : public DeliveryArea {
public:
    static void Reflect(TypeBuilder<GemDeliveryArea>& builder);
};

}  // namespace halvorn
