/*
 * Works out the box and ball that culling tests for an instance from its model matrix and blend
 * shape.
 */
#include "engine/render/RenderInstance.h"

#include <cmath>

#include "engine/render/BlendShape.h"
#include "engine/render/ViewFrustum.h"

namespace halvorn {

namespace {

Vector3 Column(const Matrix4& m, int column) {
    return {m.At(0, column), m.At(1, column), m.At(2, column)};
}

}  // namespace

InstanceBox::InstanceBox(const RenderInstance& instance) {
    const float pulled = instance.BlendShape * BLEND_SHAPE_DEPTH;
    // Only the back face moves: pulled by 0.2, z spans -0.7 to 0.5, so the centre is -0.1 and the
    // half depth 0.6.
    Center = instance.Model.MultiplyPoint({0, 0, -pulled * 0.5f});
    Half = {Column(instance.Model, 0) * 0.5f, Column(instance.Model, 1) * 0.5f,
            Column(instance.Model, 2) * (0.5f + pulled * 0.5f)};
}

InstanceBounds::InstanceBounds(const RenderInstance& instance) : Box(instance) {
    // The sum of the half edges is at least the distance to any corner, even if the matrix shears
    // the box.
    Radius = Box.Half[0].Length() + Box.Half[1].Length() + Box.Half[2].Length();
    const float below = std::fabs(Box.Half[0].y) + std::fabs(Box.Half[1].y) + std::fabs(Box.Half[2].y);
    Bottom = Box.Center.y - below;
    Margin = ViewFrustum::BallMargin(Box.Center, Radius);
}

}  // namespace halvorn
