#pragma once

#include "engine/scene/LiveListed.h"
#include "game/economy/stacks/DeliveryArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A gem pile, which the player's gem taker empties into the gem inventory. Listed live, so that the
// miners find the pile of the loaded base without a walk over the scene.
class GemDeliveryArea : public DeliveryArea, public LiveListed<GemDeliveryArea> {
public:
    static void Reflect(TypeBuilder<GemDeliveryArea>& builder);
};

}  // namespace halvorn
