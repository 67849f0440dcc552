/*
 * Spreads one shake to the cameras that listen for it. Listeners add and remove themselves, and
 * Shake passes its three settings to those still alive. The list holds handles, so a listener that
 * is gone is passed over.
 */
#include "game/presentation/effects/CameraShakeSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/effects/CameraShakeListener.h"

namespace halvorn {

void CameraShakeSource::Reflect(TypeBuilder<CameraShakeSource>& builder) {
    builder.Field("Amplitude", &CameraShakeSource::Amplitude)
        .Field("Frequency", &CameraShakeSource::Frequency)
        .Field("Duration", &CameraShakeSource::Duration)
        .Operation("Shake", &CameraShakeSource::Shake);
}

void CameraShakeSource::Shake() {
    // Over a copy: a listener that switches cameras may register or unregister others while shaking.
    const std::vector<Ref<CameraShakeListener>> listeners = _listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (CameraShakeListener* listener = it->Get()) listener->OnShake(Amplitude, Frequency, Duration);
    }
}

void CameraShakeSource::RegisterListener(CameraShakeListener& listener) {
    _listeners.push_back(listener.Handle<CameraShakeListener>());
}

void CameraShakeSource::UnregisterListener(CameraShakeListener& listener) {
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
        if (it->Get() == &listener) {
            // A reverse iterator's base() points one element past it, hence the step with
            // std::next. In a list A, B, A, unregistering A erases the entry at index 2 and keeps
            // the one at 0.
            _listeners.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace halvorn
