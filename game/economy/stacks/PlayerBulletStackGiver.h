#pragma once

#include "game/economy/stacks/BulletStackGiver.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The player's bullet giver: every bullet that leaves the pile for a box is heard.
class PlayerBulletStackGiver : public BulletStackGiver {
public:
    static void Reflect(TypeBuilder<PlayerBulletStackGiver>& builder);

protected:
    void OnItemGiven() override;
};

}  // namespace halvorn
