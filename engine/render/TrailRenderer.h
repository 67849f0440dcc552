#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSlot.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The streak behind a moving node (a shot, a thrown star): it drops a point whenever the node has moved
// MinVertexDistance, and each point fades out over Time seconds. Points are kept in the late update,
// headless too, so "clear and show" behaves the same everywhere.
class TrailRenderer : public Component {
public:
    float Time = 0.3f;
    float Width = 0.1f;
    Color StartColor = Color::White();
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float MinVertexDistance = 0.1f;
    bool Emitting = true;

    struct Point {
        Vector3 Position;
        float Age = 0.0f;
    };

    // Forgets every point: a pooled shot taken again must not draw a streak from where it was.
    void Clear() { _points.clear(); }
    void SetEmitting(bool emitting) { Emitting = emitting; }
    // Oldest first; the last one is the node's position when last sampled.
    const std::vector<Point>& Points() const { return _points; }
    Color ColorAt(const Point& point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Reflect(TypeBuilder<TrailRenderer>& builder);

private:
    friend class RenderScene;
    std::vector<Point> _points;
    RenderSlot _renderSlot;
};

}  // namespace halvorn
