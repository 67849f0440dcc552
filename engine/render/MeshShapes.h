#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

struct MeshVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
};

struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices;
};

// The low-poly shapes the game's look is made of, generated in code. Every shape fits the unit cube
// around its origin (the plane lies in it at y = 0, facing up), so a renderer's Size is the size of
// the thing in metres. Front faces wind clockwise as seen on screen.
namespace MeshShapes {

enum class Shape : uint8_t {
    Box,
    RoundedBox,
    Cylinder,
    Capsule,
    Sphere,
    Cone,
    Plane,
    Banknote,
    BulletBox,
    Count
};

// The names content writes into MeshRenderer.Mesh, in Shape order.
std::span<const std::string_view> Names();
std::optional<Shape> Find(std::string_view name);
MeshData Build(Shape shape);

}  // namespace MeshShapes

}  // namespace halvorn
