#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Marks the interface's main screen canvas, the one that game code adds its own layers to (the
// floating texts).
class MainCanvas : public Component, public LiveListed<MainCanvas> {
public:
    static void Reflect(TypeBuilder<MainCanvas>& builder);
};

}  // namespace halvorn
