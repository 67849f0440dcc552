#pragma once

#include "engine/core/Ref.h"
#include "game/civilians/CivilianWorkSpot.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GemCaveController;

// A spot at the gem cart: each run draws one gem from the cart.
class CartWorkSpot : public CivilianWorkSpot {
public:
    Ref<GemCaveController> GemCart;

    static void Reflect(TypeBuilder<CartWorkSpot>& builder);
};

}  // namespace halvorn
