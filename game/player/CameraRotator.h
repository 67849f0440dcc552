#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Float01Ref;
class Transform;

// Turns a camera from two 0..1 values: horizontal 0 and 1 are
// both straight ahead (yaw 0) with a full turn in between, vertical 0 looks almost level (MIN_PITCH) and
// 1 almost straight down (MIN_PITCH + PITCH_RANGE).
class CameraRotator : public Component {
public:
    static constexpr float MIN_PITCH = 5.0f;
    static constexpr float PITCH_RANGE = 80.0f;

    Ref<Transform> TargetCamera;
    Float01Ref* RotateHorizontalValue = nullptr;
    Float01Ref* RotateVerticalValue = nullptr;

    static void Reflect(TypeBuilder<CameraRotator>& builder);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    Float01Ref* _listeningToHorizontal = nullptr;
    Float01Ref* _listeningToVertical = nullptr;
};

}  // namespace halvorn
