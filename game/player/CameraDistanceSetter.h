#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class FloatRef;
class VirtualCamera;

// Keeps the follow camera's distance to the player at CameraDistanceRef: on its first frame and at every
// write of the value while it is enabled.
class CameraDistanceSetter : public Component {
public:
    FloatRef* CameraDistanceRef = nullptr;
    // After every distance set.
    Event<> OnCameraDistanceSet;

    static void Reflect(TypeBuilder<CameraDistanceSetter>& builder);

    void UpdateCameraDistance();
    // The camera it drives, taken when it is created.
    VirtualCamera* Camera() const { return _camera.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> _camera;
    FloatRef* _listeningTo = nullptr;
};

}  // namespace halvorn
