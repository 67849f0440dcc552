#pragma once

#include "game/economy/resources/MagnetToStackArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The player's money magnet: it fills the money pile while its object is switched on.
class MoneyMagnetToStackArea : public MagnetToStackArea {
public:
    static void Reflect(TypeBuilder<MoneyMagnetToStackArea>& builder);
};

}  // namespace halvorn
