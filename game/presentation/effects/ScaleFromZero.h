#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Pops an object in: from nothing on the chosen axes to its grown scale, each time it is switched on.
class ScaleFromZero : public Component {
public:
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;

    ResponseList OnGrowComplete;
    bool AnimateOnAwake = true;
    // Grow to the scale the object was made with, rather than GrownScale.
    bool InheritGrownScale = true;
    Vector3 GrownScale{1.0f, 1.0f, 1.0f};
    // Which axes start at zero.
    bool X = true;
    bool Y = true;
    bool Z = true;
    float DurationInSec = 0.25f;
    bool RandomDelay = false;
    float Delay = 0.0f;
    float MinDelay = 0.0f;
    float MaxDelay = 0.0f;
    Ease EaseType = Ease::OutBack;
    float Overshoot = DEFAULT_OVERSHOOT;

    static void Reflect(TypeBuilder<ScaleFromZero>& builder);

    // Shrinks back to nothing, then switches the object off.
    void ShrinkAnimation();

    Vector3 OriginalScale() const { return _originalScale; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Grow(float delay);

    Vector3 _originalScale{1.0f, 1.0f, 1.0f};
    Vector3 _zeroScale;
    bool _isFirstTime = true;
};

}  // namespace halvorn
