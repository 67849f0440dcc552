#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class World;

// Marks a panel that covers the game (settings, upgrades): while one is shown, the player's stick reads
// nothing, whether from the pointer, the keys or a pad, so nothing under the panel walks away.
class FullScreenPanel : public Component, public LiveListed<FullScreenPanel> {
public:
    static void Reflect(TypeBuilder<FullScreenPanel>& builder);

    static bool AnyShown(const World& world);
};

}  // namespace halvorn
