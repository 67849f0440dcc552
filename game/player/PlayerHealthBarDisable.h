#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class HealthBarController;

// Hides the player's health bar when the health is full again inside the base.
class PlayerHealthBarDisable : public Component {
public:
    Ref<HealthBarController> HealthBar;

    static void Reflect(TypeBuilder<PlayerHealthBarDisable>& builder);

    void DisableHealthBar();
};

}  // namespace halvorn
