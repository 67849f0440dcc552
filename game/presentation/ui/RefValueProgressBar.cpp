/*
 * Ties a reference's change event to the ProgressBar on the same object. The event passes no
 * value, so Show reads the current one from the reference each time.
 */
#include "game/presentation/ui/RefValueProgressBar.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/presentation/ProgressBar.h"

namespace halvorn {

void RefValueProgressBar::OnEnable() {
    if (Reference == nullptr) return;
    Reference->OnValueChanged.Subscribe(this, &RefValueProgressBar::Show);
    _subscribedTo = Reference;
}

void RefValueProgressBar::OnDisable() {
    // Uses the reference recorded in OnEnable, because the public Reference may point elsewhere by
    // now.
    if (_subscribedTo != nullptr) _subscribedTo->OnValueChanged.Unsubscribe(this, &RefValueProgressBar::Show);
    _subscribedTo = nullptr;
}

void RefValueProgressBar::OnStart() {
    Show();
}

void RefValueProgressBar::Show() {
    ProgressBar* bar = GetComponent<ProgressBar>();
    if (bar == nullptr) return;
    // The casts pick the kind of reference; a null one or one of another kind fails both and
    // leaves the bar as it was.
    if (const auto* fraction = dynamic_cast<const Float01Ref*>(Reference)) {
        bar->SetProgress(fraction->Value());
    } else if (const auto* number = dynamic_cast<const FloatRef*>(Reference)) {
        bar->SetProgress(number->Value());
    }
}

void RefValueProgressBar::Reflect(TypeBuilder<RefValueProgressBar>& builder) {
    builder.Field("Reference", &RefValueProgressBar::Reference);
}

}  // namespace halvorn
