#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class CameraDistanceSetter;
class FloatRef;

// Takes the camera distance over from the distance setter once that has set it for the first time:
// ZoomValue starts at DefaultZoomValue, and from then on each write of ZoomValue sets the distance.
//
// The handover happens once per life of this component. Whatever enables and disables it, it listens
// either to the setter (before the handover) or to ZoomValue (after it), never to both and never twice,
// and an enable after the handover keeps the zoom the player has chosen.
class CameraZoomController : public Component {
public:
    FloatRef* ZoomValue = nullptr;
    FloatRef* DefaultZoomValue = nullptr;
    Ref<CameraDistanceSetter> DistanceSetter;

    static void Reflect(TypeBuilder<CameraZoomController>& builder);

    bool HasTakenOver() const { return _hasTakenOver; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraDistanceSet();
    void OnZoomValueChanged();
    void ListenToZoomValue();

    Ref<CameraDistanceSetter> _listeningToSetter;
    FloatRef* _listeningToZoom = nullptr;
    bool _hasTakenOver = false;
};

}  // namespace halvorn
