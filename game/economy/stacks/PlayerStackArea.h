#pragma once

#include "game/economy/stacks/StackArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A pile on the player's back (money, bullets).
class PlayerStackArea : public StackArea {
public:
    static void Reflect(TypeBuilder<PlayerStackArea>& builder);

    bool CanInteract() const override { return true; }
};

}  // namespace halvorn
