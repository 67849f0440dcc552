#pragma once

#include "engine/core/Color.h"
#include "engine/render/RenderSlot.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The sky (the clear colour behind everything) and the ambient light of a scene. The renderer takes the
// first active one; without one it uses these defaults.
class RenderEnvironment : public Component {
public:
    Color SkyColor{0.56f, 0.80f, 0.96f, 1.0f};
    Color AmbientColor{0.42f, 0.44f, 0.5f, 1.0f};
    // How far from the camera's focus shadows are drawn, in metres.
    float ShadowDistance = 30.0f;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<RenderEnvironment>& builder);

private:
    friend class RenderScene;
    RenderSlot _renderSlot;
};

}  // namespace halvorn
