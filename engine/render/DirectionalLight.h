#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSlot.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The sun: it shines along its node's forward axis. The renderer takes the first active one; a scene
// without one is lit by DefaultDirection.
class DirectionalLight : public Component {
public:
    // With the default ambient, a surface facing the sun shows a little brighter than its own colour.
    Color LightColor{0.8f, 0.78f, 0.72f, 1.0f};
    float Intensity = 1.0f;
    bool Shadows = true;
    // How much of the light a shadow takes away (0: none, 1: all of it).
    float ShadowStrength = 0.6f;

    // Down and a little from the side, so that walls and boxes show two shades and cast a short shadow.
    static Vector3 DefaultDirection() { return Quaternion::Euler(55.0f, -35.0f, 0.0f) * Vector3::Forward(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<DirectionalLight>& builder);

private:
    friend class RenderScene;
    RenderSlot _renderSlot;
};

}  // namespace halvorn
