/*
 * Holds the points of a line and hands them out in world space, whichever space they are stored
 * in. The line is joined to its render slot only while the component is enabled.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void LineRenderer::OnEnable() {
    _renderSlot.Join(*this);
}

void LineRenderer::OnDisable() {
    _renderSlot.Leave();
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line. Growing or shrinking keeps the points at the front.
    Positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("line position " + std::to_string(index) + " is outside its " +
                         std::to_string(PositionCount()) + " positions",
                     GetGameObject().Name());
        return;
    }
    Positions[static_cast<size_t>(index)] = position;
}

// The index is not checked here as it is in SetPosition; it must lie in [0, PositionCount).
Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 position = Positions[static_cast<size_t>(index)];
    return UseWorldSpace ? position : GetTransform().TransformPoint(position);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& builder) {
    builder.Field("Positions", &LineRenderer::Positions)
        .Field("Width", &LineRenderer::Width)
        .Field("Color", &LineRenderer::LineColor)
        .Field("UseWorldSpace", &LineRenderer::UseWorldSpace);
}

}  // namespace halvorn
