#pragma once

#include <memory>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace halvorn::detail {

// The library's shape for a collider shape, in the shape's own frame (a capsule along Y).
std::unique_ptr<btCollisionShape> MakeLibraryShape(const ColliderShape& shape);

}  // namespace halvorn::detail
