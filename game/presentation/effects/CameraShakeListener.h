#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class CameraNoise;
class CameraShakeSource;
class VirtualCamera;

// Lets a camera of the rig shake when any of its sources plays: the camera's noise jumps to the
// source's gains and eases back to rest.
class CameraShakeListener : public Component {
public:
    std::vector<CameraShakeSource*> Sources;

    static void Reflect(TypeBuilder<CameraShakeListener>& builder);

    void OnShake(float amplitude, float frequency, float duration);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTweens();

    Ref<VirtualCamera> _camera;
    Ref<CameraNoise> _noise;
    // The sources it registered with, so that a change of Sources while enabled leaves none behind.
    std::vector<CameraShakeSource*> _registeredWith;
    TweenHandle _amplitudeTween;
    TweenHandle _frequencyTween;
};

}  // namespace halvorn
