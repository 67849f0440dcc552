/*
 * Gives the marker type an empty reflection, with no fields or operations.
 */
#include "game/presentation/ui/MainCanvas.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void MainCanvas::Reflect(TypeBuilder<MainCanvas>&) {}

}  // namespace halvorn
