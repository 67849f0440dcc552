#pragma once

#include "game/economy/stacks/StackGiver.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A giver that only fills bullet boxes.
class BulletStackGiver : public StackGiver {
public:
    static void Reflect(TypeBuilder<BulletStackGiver>& builder);

protected:
    DeliveryArea* FindArea(const GameObject& object) const override;
};

}  // namespace halvorn
