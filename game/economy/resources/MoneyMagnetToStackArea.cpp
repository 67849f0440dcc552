/*
 * Reflects its base and nothing more; collecting works exactly as in MagnetToStackArea.
 */
#include "game/economy/resources/MoneyMagnetToStackArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void MoneyMagnetToStackArea::Reflect(TypeBuilder<MoneyMagnetToStackArea>& builder) {
    builder.Base<MagnetToStackArea>();
}

}  // namespace halvorn
