#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;
class ObjectTemplate;

// The boss's fall as the player sees it: a camera of its own beside the body, then confetti over the
// field, until the celebration ends.
class OnBossDeathFX : public Component {
public:
    static constexpr float CONFETTI_DELAY = 1.0f;  // real seconds

    Ref<GameObject> BossDeathCamera;
    const ObjectTemplate* Confetti = nullptr;
    Vector3 CameraOffsetFromPlayer;
    float ParticleFxZOffset = -60.0f;
    ResponseList OnBossDeathFXStarted;
    ResponseList OnBossDeathFXStopped;

    static void Reflect(TypeBuilder<OnBossDeathFX>& builder);

    void OnBossDeath();
    void StopFX();

    GameObject* SpawnedConfetti() const { return _confetti.Get(); }

    void OnDestroy() override;

private:
    void SpawnConfetti();

    Ref<GameObject> _confetti;
    TweenHandle _pendingConfetti;
};

}  // namespace halvorn
