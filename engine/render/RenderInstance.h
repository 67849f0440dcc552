#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/Matrix4.h"

namespace halvorn {

// One drawn copy of a mesh, laid out as the shaders read it per instance.
struct RenderInstance {
    Matrix4 Model;
    Color Tint;
    Color Emission;
    float UvTransform[4] = {1, 1, 0, 0};  // scale x, y; offset x, y
    float BlendShape = 0.0f;              // 0..1
    float Padding[3] = {};
};

// The box an instance is drawn inside: its unit cube (every shape fits it) after its model matrix,
// stretched back along z as far as the blend shape draws its middle (BlendShape.h).
struct InstanceBox {
    explicit InstanceBox(const RenderInstance& instance);
    Vector3 Corner(int index) const {  // 0..7
        Vector3 corner = Center;
        for (int axis = 0; axis < 3; ++axis)
            corner += Half[static_cast<size_t>(axis)] * ((index >> axis) & 1 ? 1.0f : -1.0f);
        return corner;
    }

    Vector3 Center;
    std::array<Vector3, 3> Half;  // half its edges, along each of its axes
};

// What culling reads of an instance, worked out once with it.
struct InstanceBounds {
    explicit InstanceBounds(const RenderInstance& instance);

    InstanceBox Box;
    float Radius;  // of a ball about its centre that holds the box
    float Margin;  // of that ball (ViewFrustum::BallMargin)
    float Bottom;  // its lowest corner's height
};

}  // namespace halvorn
