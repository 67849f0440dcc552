#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The convex hull of points given in node space. The simulation rounds it with a 4 cm skin, and the
// queries and ClosestPoint see the same rounded hull. Without points it is a single point at the node.
class ConvexCollider : public Collider {
public:
    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);

    static void Reflect(TypeBuilder<ConvexCollider>& builder);

protected:
    ColliderShape ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    std::vector<Vector3> _points;
};

}  // namespace halvorn
