#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Breathes an object's scale: it shrinks a little and swells a little, over and over, each swing with a
// slightly different depth and pace so that rows of them never move in step.
class SineWaveScale : public Component {
public:
    bool InitializeOnAwake = true;
    float ScaleTime = 1.0f;  // seconds per swing
    float RandomSpeedFactor = 0.0f;
    float ScaleFactor = 0.1f;
    float RandomScaleFactor = 0.0f;

    static void Reflect(TypeBuilder<SineWaveScale>& builder);

    void Initialize();

    Vector3 InitialScale() const { return _initialScale; }
    float SwingDuration() const { return _randDuration; }

    void OnCreate() override;
    void OnDisable() override;

private:
    void Cycle();

    Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    float _randDuration = 1.0f;
    bool _wasLastMoveGrow = false;
};

}  // namespace halvorn
