#pragma once

#include "game/economy/stacks/StackArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The gems on a civilian's back. Its stack giver hands them to the gem pile.
class CivilianGemStackArea : public StackArea {
public:
    static void Reflect(TypeBuilder<CivilianGemStackArea>& builder);

    bool CanInteract() const override { return true; }
};

}  // namespace halvorn
