/*
 * Keeps the list of points a trail is drawn from. Each late update ages the points, drops the
 * expired ones and then, while emitting, may add one at the node's position.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void TrailRenderer::OnEnable() {
    _points.clear();
    _renderSlot.Join(*this);
}

void TrailRenderer::OnDisable() {
    _renderSlot.Leave();
}

void TrailRenderer::OnLateUpdate() {
    const float dt = GetWorld().GetTime().DeltaTime();
    const float life = Mathf::Max(Time, 0.0f);
    for (Point& point : _points) point.Age += dt;
    std::erase_if(_points, [life](const Point& point) { return point.Age > life; });
    // Comes after the ageing, so a trail that stops emitting still fades out.
    if (!Emitting) return;
    const Vector3 here = GetTransform().Position();
    // Measured from the last kept point, not the last frame, so slow movement adds up: at 0.04 a
    // frame with a distance of 0.1, every third frame adds a point.
    if (_points.empty() ||
        Vector3::Distance(_points.back().Position, here) >= Mathf::Max(MinVertexDistance, 0.0f))
        _points.push_back({here, 0.0f});
}

Color TrailRenderer::ColorAt(const Point& point) const {
    // With Time 0.3, an Age of 0.15 gives the halfway colour. A Time of zero or less gives
    // EndColor and avoids the division.
    return Color::Lerp(StartColor, EndColor, Time > 0.0f ? point.Age / Time : 1.0f);
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& builder) {
    builder.Field("Time", &TrailRenderer::Time)
        .Field("Width", &TrailRenderer::Width)
        .Field("StartColor", &TrailRenderer::StartColor)
        .Field("EndColor", &TrailRenderer::EndColor)
        .Field("MinVertexDistance", &TrailRenderer::MinVertexDistance)
        .Field("Emitting", &TrailRenderer::Emitting)
        .Operation("Clear", &TrailRenderer::Clear)
        .Operation("SetEmitting", &TrailRenderer::SetEmitting);
}

}  // namespace halvorn
