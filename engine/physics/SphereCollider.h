#pragma once

#include "engine/physics/Collider.h"

namespace halvorn {

// A sphere centred at `Center`; the node's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

protected:
    ColliderShape ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    float _radius = 0.5f;
    Vector3 _center;
};

}  // namespace halvorn
