#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void Button::Reflect(TypeBuilder<Button>& builder) {
    builder.Field("Interactable", &Button::Interactable).Field("OnClick", &Button::OnClick);
}

bool Button::Press() {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    OnClick.Invoke();
    Clicked.Invoke();
    return true;
}

}  // namespace halvorn
