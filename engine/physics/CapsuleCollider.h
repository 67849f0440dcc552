#pragma once

#include "engine/physics/Collider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

enum class CapsuleDirection : uint8_t { X, Y, Z };

// A capsule along a node axis: `Height` is the whole length, caps included (a height under twice the
// radius gives a sphere), centred at `Center`.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    static void Reflect(TypeBuilder<CapsuleCollider>& builder);

protected:
    ColliderShape ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
    Vector3 _center;
};

}  // namespace halvorn
