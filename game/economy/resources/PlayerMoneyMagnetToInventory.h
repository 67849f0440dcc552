#pragma once

#include "game/economy/resources/MagnetToInventory.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The wallet magnet of the money power-up: every note it takes is worth the remote banknote value.
class PlayerMoneyMagnetToInventory : public MagnetToInventory {
public:
    static void Reflect(TypeBuilder<PlayerMoneyMagnetToInventory>& builder);

    int32_t GetResourceValue(const ResourceSo* type) const override;
};

}  // namespace halvorn
