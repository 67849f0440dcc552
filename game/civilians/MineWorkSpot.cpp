#include "game/civilians/MineWorkSpot.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/GemFromPool.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {

void MineWorkSpot::Reflect(TypeBuilder<MineWorkSpot>& builder) {
    builder.Base<CivilianWorkSpot>().Field("GemResourceObject", &MineWorkSpot::GemResourceObject);
}

void MineWorkSpot::GatherResource(StackArea& stack) {
    if (stack.IsFull()) return;
    GiveGemFromPool(GemResourceObject, GetTransform(), GetTransform(), stack);
}

}  // namespace halvorn
