/*
 * Narrows a stack giver to bullet boxes by overriding its area lookup.
 */
#include "game/economy/stacks/BulletStackGiver.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/stacks/BulletDeliveryArea.h"

namespace halvorn {

// An object carrying some other kind of delivery area yields null here.
DeliveryArea* BulletStackGiver::FindArea(const GameObject& object) const {
    return object.GetComponent<BulletDeliveryArea>();
}

void BulletStackGiver::Reflect(TypeBuilder<BulletStackGiver>& builder) {
    builder.Base<StackGiver>();
}

}  // namespace halvorn
