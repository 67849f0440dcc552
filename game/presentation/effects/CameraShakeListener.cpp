/*
 * Makes a camera shake on demand and settle again. While enabled, the component is registered with
 * its sources; a source that is played calls OnShake, which sets the noise gains at once and
 * starts two tweens that bring them down to zero. The tweens belong to the world's TweenManager,
 * so their handles are kept here to stop them before a new shake and on destruction.
 */
#include "game/presentation/effects/CameraShakeListener.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/EditorDebug.h"
#include "game/presentation/effects/CameraShakeSource.h"

namespace halvorn {

void CameraShakeListener::Reflect(TypeBuilder<CameraShakeListener>& builder) {
    builder.Field("Sources", &CameraShakeListener::Sources);
}

void CameraShakeListener::OnCreate() {
    if (auto* camera = GetGameObject().GetComponent<VirtualCamera>())
        _camera = camera->Handle<VirtualCamera>();
    // The noise is looked up once, here. Without it the component still registers, but OnShake
    // does nothing.
    if (auto* noise = GetGameObject().GetComponent<CameraNoise>()) _noise = noise->Handle<CameraNoise>();
    if (!_camera) EditorDebug::LogError("CameraShakeListener is on no virtual camera", &GetGameObject());
    if (!_noise)
        EditorDebug::LogError("CameraShakeListener's camera has no noise shake setting", &GetGameObject());
    else if (_noise->Profile == nullptr)
        EditorDebug::LogError("CameraShakeListener's camera noise has no noise profile", &GetGameObject());
}

void CameraShakeListener::OnEnable() {
    for (CameraShakeSource* source : Sources) {
        if (source == nullptr) continue;
        source->RegisterListener(*this);
        // One entry is noted per registration. A source listed twice in Sources is registered
        // twice and later unregistered twice, so the counts match.
        _registeredWith.push_back(source);
    }
}

void CameraShakeListener::OnDisable() {
    // These are plain pointers, so a source must outlive the time this component is enabled.
    for (CameraShakeSource* source : _registeredWith) source->UnregisterListener(*this);
    _registeredWith.clear();
}

void CameraShakeListener::OnDestroy() {
    StopTweens();
}

void CameraShakeListener::StopTweens() {
    _amplitudeTween.Kill();
    _frequencyTween.Kill();
}

void CameraShakeListener::OnShake(float amplitude, float frequency, float duration) {
    if (!_noise) return;
    // The tweens of an earlier shake would go on writing their falling values over the new gains,
    // so they end first. Shakes therefore replace each other and do not add up.
    StopTweens();
    _noise->AmplitudeGain = amplitude;
    _noise->FrequencyGain = frequency;
    TweenManager& tweens = GetWorld().Tweens();
    // The tweens capture a handle of their own and check it at each use, so they do not reach
    // through this component or into a noise that is gone.
    const Ref<CameraNoise> noise = _noise;
    _amplitudeTween = tweens.To([noise] { return noise.Get() != nullptr ? noise->AmplitudeGain : 0.0f; },
                                [noise](float value) {
                                    if (CameraNoise* shake = noise.Get()) shake->AmplitudeGain = value;
                                },
                                0.0f, duration);
    // OutQuad drops quickly and then levels off: from an amplitude of 1 over 2 seconds, 0.25 is
    // left after 1 second.
    _amplitudeTween.SetEase(Ease::OutQuad);
    _frequencyTween = tweens.To([noise] { return noise.Get() != nullptr ? noise->FrequencyGain : 0.0f; },
                                [noise](float value) {
                                    if (CameraNoise* shake = noise.Get()) shake->FrequencyGain = value;
                                },
                                0.0f, duration);
    _frequencyTween.SetEase(Ease::OutQuad);
}

}  // namespace halvorn
