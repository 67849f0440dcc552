/*
 * Registers the cooldown, cost and event key of a reusable paid action by name with the reflection
 * builder.
 */
#include "game/economy/unlock/CooldownObjectData.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CooldownObjectData::Reflect(TypeBuilder<CooldownObjectData>& builder) {
    builder.Field("Cooldown", &CooldownObjectData::Cooldown)
        .Field("Cost", &CooldownObjectData::Cost)
        .Field("EventKey", &CooldownObjectData::EventKey);
}

}  // namespace halvorn
