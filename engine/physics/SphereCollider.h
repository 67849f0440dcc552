#pragma once

#include "engine/physics/Collider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A sphere centred at `Center`; the node's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    static void Reflect(TypeBuilder<SphereCollider>& builder);

protected:
    ColliderShape ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    float _radius = 0.5f;
    Vector3 _center;
};

}  // namespace halvorn
