#pragma once

#include "engine/physics/Collider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A box of `Size` (full edge lengths, node space) centred at `Center`.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    static void Reflect(TypeBuilder<BoxCollider>& builder);

protected:
    ColliderShape ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    Vector3 _size = Vector3::One();
    Vector3 _center;
};

}  // namespace halvorn
