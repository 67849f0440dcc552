#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class MeshRenderer;

// Scrolls a renderer's texture (a conveyor, running water) at a steady speed.
class MaterialTextureFlow : public Component {
public:
    float FlowSpeed = 1.0f;  // texture offset units per second
    Vector2 FlowDirection{1.0f, 0.0f};
    // The material slot that scrolls; this engine's renderers have the one slot, 0.
    int32_t MaterialIndex = 0;

    static void Reflect(TypeBuilder<MaterialTextureFlow>& builder);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<MeshRenderer> _mesh;
    Vector2 _offset;
};

}  // namespace halvorn
