/*
 * Reflects the player's pile as a stack area, adding no fields.
 */
#include "game/economy/stacks/PlayerStackArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void PlayerStackArea::Reflect(TypeBuilder<PlayerStackArea>& builder) {
    builder.Base<StackArea>();
}

}  // namespace halvorn
