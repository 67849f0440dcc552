#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Camera;

// Turns a flat thing (a label, a sprite) to face the camera: once at start, or every frame.
class LookAtCamera : public Component {
public:
    // The extra turn about the vertical axis, in degrees.
    static constexpr float YAW_OFFSET = -1.0f;

    bool AlwaysUpdate = false;

    static void Reflect(TypeBuilder<LookAtCamera>& builder);

    void OnStart() override;
    void OnUpdate() override;

private:
    void Face();

    Ref<Camera> _camera;
};

}  // namespace halvorn
