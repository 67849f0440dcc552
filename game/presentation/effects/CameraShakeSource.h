#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class CameraShakeListener;

// A kind of shake (a turret's shot, a grenade) that anything may play; the cameras that listen to it
// shake.
class CameraShakeSource : public DataAsset {
public:
    float Amplitude = 1.0f;
    float Frequency = 2.0f;
    float Duration = 2.0f;  // seconds

    static void Reflect(TypeBuilder<CameraShakeSource>& builder);

    // Every listener shakes, the last registered first.
    void Shake();
    void RegisterListener(CameraShakeListener& listener);
    // Removes the last registration of this listener, if any.
    void UnregisterListener(CameraShakeListener& listener);
    size_t ListenerCount() const { return _listeners.size(); }

private:
    std::vector<Ref<CameraShakeListener>> _listeners;
};

}  // namespace halvorn
