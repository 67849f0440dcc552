#pragma once

#include "game/economy/stacks/StackGiver.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The worker's giver: a plain giver bound to the worker's stack, serving any delivery area.
class CarryWorkerStackGiver : public StackGiver {
public:
    static void Reflect(TypeBuilder<CarryWorkerStackGiver>& builder);
};

}  // namespace halvorn
