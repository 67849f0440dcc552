#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSlot.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A line through a list of points (a laser sight: two points rewritten every frame), drawn as thin
// bars from point to point.
class LineRenderer : public Component {
public:
    std::vector<Vector3> Positions;
    float Width = 0.05f;
    Color LineColor{1.0f, 0.2f, 0.2f, 1.0f};
    // Positions in world space; otherwise in this node's space.
    bool UseWorldSpace = true;

    int PositionCount() const { return static_cast<int>(Positions.size()); }
    void SetPositionCount(int count);
    // Outside [0, PositionCount) it is logged and ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 WorldPosition(int index) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<LineRenderer>& builder);

private:
    friend class RenderScene;
    RenderSlot _renderSlot;
};

}  // namespace halvorn
