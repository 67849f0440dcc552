#pragma once

#include "game/economy/stacks/StackTaker.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The player's bullet taker: every bullet that joins the pile is heard.
class PlayerStackTaker : public StackTaker {
public:
    static void Reflect(TypeBuilder<PlayerStackTaker>& builder);

protected:
    void OnItemTaken() override;
};

}  // namespace halvorn
