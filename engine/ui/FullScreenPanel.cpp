/*
 * Answers whether a world holds a live panel; presence alone counts, so no fields are registered
 * for reflection.
 */
#include "engine/ui/FullScreenPanel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

bool FullScreenPanel::AnyShown(const World& world) {
    return world.FirstLiveObjectOfType<FullScreenPanel>() != nullptr;
}

void FullScreenPanel::Reflect(TypeBuilder<FullScreenPanel>&) {}

}  // namespace halvorn
