/*
 * Reflects a pick-up that adds no fields to those of CollectibleCore.
 */
#include "game/economy/resources/BasicCollectible.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void BasicCollectible::Reflect(TypeBuilder<BasicCollectible>& builder) {
    builder.Base<CollectibleCore>();
}

}  // namespace halvorn
