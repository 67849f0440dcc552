#pragma once

#include "engine/events/Event.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A pressable interface control. A press reaches the listeners only while the button is interactable
// and live; code listens to Clicked, content binds OnClick.
class Button : public Component {
public:
    bool Interactable = true;
    ResponseList OnClick;
    Event<> Clicked;

    static void Reflect(TypeBuilder<Button>& builder);
    // What a pointer press on the button does; returns whether it was taken.
    bool Press();
};

}  // namespace halvorn
