#pragma once

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Fires a response list some real-time seconds after being asked to. Every call schedules its own
// firing; none is ever cancelled, not even by destroying this component.
class DelayedFunctions : public Component {
public:
    ResponseList DelayedEvent;
    float Delay = 0.0f;

    static void Reflect(TypeBuilder<DelayedFunctions>& builder);
    void Event();
};

}  // namespace halvorn
