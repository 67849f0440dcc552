#pragma once

#include "game/economy/stacks/DeliveryArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A bullet box: the only kind of area a bullet giver serves.
class BulletDeliveryArea : public DeliveryArea {
public:
    static void Reflect(TypeBuilder<BulletDeliveryArea>& builder);
};

}  // namespace halvorn
