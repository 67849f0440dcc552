/*
 * Turns pointer input into press feedback and clicks. The pressed flag pairs each PointerUp with
 * an earlier PointerDown, while Press neither reads nor changes it, so a click needs no pointer.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void Button::Reflect(TypeBuilder<Button>& builder) {
    builder.Field("Interactable", &Button::Interactable)
        .Field("OnClick", &Button::OnClick)
        .Field("NormalColor", &Button::NormalColor)
        .Field("PressedColor", &Button::PressedColor)
        .Field("DisabledColor", &Button::DisabledColor);
}

bool Button::Press() {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    OnClick.Invoke();
    Clicked.Invoke();
    return true;
}

void Button::BeginPointerPress() {
    if (!Interactable || !IsActiveAndEnabled() || _pressed) return;
    _pressed = true;
    PointerDown.Invoke();
}

void Button::EndPointerPress() {
    // Interactable is not checked here, so a button switched off mid-press still sends its
    // PointerUp.
    if (!_pressed) return;
    // Cleared before the event, so a listener that ends the press again sends no second PointerUp.
    _pressed = false;
    PointerUp.Invoke();
}

Color Button::StateColor() const {
    if (!Interactable) return DisabledColor;
    return _pressed ? PressedColor : NormalColor;
}

void Button::OnDisable() {
    // A button hidden under the finger lets go, so its feedback does not stay pressed.
    EndPointerPress();
}

}  // namespace halvorn
