#pragma once

#include "game/economy/stacks/StackArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A stack that givers fill: a turret's bullet box, a mine cart, a drop point.
class DeliveryArea : public StackArea {
public:
    static void Reflect(TypeBuilder<DeliveryArea>& builder);

    bool CanInteract() const override { return true; }
};

}  // namespace halvorn
