/*
 * Registers the civilian's gem stack for reflection, adding no fields to those of StackArea.
 */
#include "game/civilians/CivilianGemStackArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CivilianGemStackArea::Reflect(TypeBuilder<CivilianGemStackArea>& builder) {
    builder.Base<StackArea>();
}

}  // namespace halvorn
