#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A pressable interface control. A press reaches the listeners only while the button is interactable
// and live; code listens to Clicked, content binds OnClick. The pointer presses it when it goes down on
// the button's image and comes up over the same button; PointerDown and PointerUp tell press feedback
// when the finger lands and lifts. The image on the button's object is tinted by its state.
class Button : public Component {
public:
    bool Interactable = true;
    ResponseList OnClick;
    Event<> Clicked;
    Event<> PointerDown;
    Event<> PointerUp;
    Color NormalColor = Color::White();
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Reflect(TypeBuilder<Button>& builder);
    // What a pointer press on the button does; returns whether it was taken.
    bool Press();

    // The pointer went down on the button (only while interactable) and, later, up again.
    void BeginPointerPress();
    void EndPointerPress();
    bool IsPressed() const { return _pressed; }
    // The tint that multiplies the button's image now.
    Color StateColor() const;

    void OnDisable() override;

private:
    bool _pressed = false;
};

}  // namespace halvorn
