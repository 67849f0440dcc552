#pragma once

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Fires a response list some real-time seconds after each enable. Firings are never cancelled, so
// toggling the object quickly schedules one firing per enable.
class OnEnableDelayedEventRaiser : public Component {
public:
    float Delay = 0.0f;
    ResponseList DelayedEvent;

    static void Reflect(TypeBuilder<OnEnableDelayedEventRaiser>& builder);
    void OnEnable() override;
};

}  // namespace halvorn
