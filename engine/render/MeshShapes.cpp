/*
 * Generates the vertices and indices of the built-in meshes, each within half a unit of the origin
 * so that a renderer's size can scale it. Find turns a name into a Shape, and Build runs that
 * shape's recipe through a Builder that appends to one mesh. The recipes combine a few pieces:
 * boxes, rings joined by bands, flat caps and domes. Every triangle goes through
 * Builder::Triangle, which picks the winding from the normals, so recipes need correct normals but
 * may list corners in either direction.
 */
#include "engine/render/MeshShapes.h"

#include <array>
#include <cmath>

namespace halvorn::MeshShapes {

namespace {

// A name's index is cast straight to its Shape, so the order must match the enum.
constexpr std::array<std::string_view, static_cast<size_t>(Shape::Count)> NAMES = {
    "box", "rounded_box", "cylinder", "capsule", "sphere", "cone", "plane", "banknote", "bullet_box"};
// Segments around every round shape. A ring has one vertex more, 13, because its seam is doubled.
constexpr int ROUND_SEGMENTS = 12;

// Appends to a mesh it does not own, which must outlive it. Vertices are referred to by 16-bit
// index; the largest shape here, the capsule, has 130.
class Builder {
public:
    explicit Builder(MeshData& mesh) : _mesh(&mesh) {}

    uint16_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        // Callers may pass a normal of any length, such as the leaning ones from Ring.
        _mesh->Vertices.push_back({position, normal.Normalized(), uv});
        return static_cast<uint16_t>(_mesh->Vertices.size() - 1);
    }
    // Wound so that the face's own normal agrees with its vertices' normals, which all point outward:
    // that keeps every generator free of winding bookkeeping.
    void Triangle(uint16_t a, uint16_t b, uint16_t c) {
        const auto& v = _mesh->Vertices;
        const Vector3 face = Vector3::Cross(v[b].Position - v[a].Position, v[c].Position - v[a].Position);
        const Vector3 outward = v[a].Normal + v[b].Normal + v[c].Normal;
        // A triangle without area has no direction to compare and would draw nothing, so it is
        // dropped.
        if (face.SqrLength() == 0.0f) return;
        // The corners listed for Plane give a face normal pointing down while their vertex normals
        // point up, so the product is negative and two corners are swapped.
        if (Vector3::Dot(face, outward) >= 0.0f) {
            _mesh->Indices.insert(_mesh->Indices.end(), {a, b, c});
        } else {
            _mesh->Indices.insert(_mesh->Indices.end(), {a, c, b});
        }
    }
    // Corners must go around the edge in order, as the quad is split along a to c.
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Every face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not keep flat normals.
    void Box(Vector3 center, Vector3 size) {
        const Vector3 half = size * 0.5f;
        const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 w = axes[(axis + 2) % 3];
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 normal = axes[axis] * side;
                // Scaling the normal by the half size keeps only the extent along this axis: for a
                // height of 0.12, the top face lies 0.06 above the centre.
                const Vector3 faceCenter = center + Vector3::Scale(normal, half);
                const Vector3 du = Vector3::Scale(u, half);
                const Vector3 dw = Vector3::Scale(w, half);
                const uint16_t a = Vertex(faceCenter - du - dw, normal, {0, 0});
                const uint16_t b = Vertex(faceCenter + du - dw, normal, {1, 0});
                const uint16_t c = Vertex(faceCenter + du + dw, normal, {1, 1});
                const uint16_t d = Vertex(faceCenter - du + dw, normal, {0, 1});
                Quad(a, b, c, d);
            }
        }
    }

    // A ring of vertices at height y with the given radius; the normal leans by `normalY`.
    uint16_t Ring(float y, float radius, float normalY, float v) {
        const uint16_t first = static_cast<uint16_t>(_mesh->Vertices.size());
        // The last vertex repeats the first one's place with u = 1. Without it the last segment's
        // texture would run backwards from 11/12 to 0.
        for (int i = 0; i <= ROUND_SEGMENTS; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / ROUND_SEGMENTS;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            Vertex({c * radius, y, s * radius}, {c, normalY, s}, {static_cast<float>(i) / ROUND_SEGMENTS, v});
        }
        return first;
    }
    // Both arguments are the first index of a Ring, whose vertices line up by angle, so vertex i
    // of one pairs with vertex i of the other.
    void Band(uint16_t lower, uint16_t upper) {
        for (int i = 0; i < ROUND_SEGMENTS; ++i) {
            Quad(static_cast<uint16_t>(lower + i), static_cast<uint16_t>(lower + i + 1),
                 static_cast<uint16_t>(upper + i + 1), static_cast<uint16_t>(upper + i));
        }
    }
    // Makes its own rim instead of sharing the side's ring: the normals here point straight up or
    // down, which keeps the edge sharp. The texture is a disc around (0.5, 0.5).
    void Cap(float y, float radius, float facing) {
        const uint16_t center = Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
        const uint16_t ring = static_cast<uint16_t>(_mesh->Vertices.size());
        for (int i = 0; i <= ROUND_SEGMENTS; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / ROUND_SEGMENTS;
            Vertex({std::cos(angle) * radius, y, std::sin(angle) * radius}, {0, facing, 0},
                   {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        for (int i = 0; i < ROUND_SEGMENTS; ++i)
            Triangle(center, static_cast<uint16_t>(ring + i), static_cast<uint16_t>(ring + i + 1));
    }
    // Rings of an ellipsoid of radius 0.5 across and `height` up, from latitude `from` to `to`
    // (radians, -pi/2 at the bottom), lifted by `lift`.
    void Dome(float from, float to, int rings, float height, float lift) {
        uint16_t previous = 0;
        for (int r = 0; r <= rings; ++r) {
            // The sphere asks for 8 steps over 180 degrees, so it gets 9 rings 22.5 degrees apart.
            const float latitude = Mathf::LerpUnclamped(from, to, static_cast<float>(r) / rings);
            const float radius = 0.5f * std::cos(latitude);
            const float y = lift + height * std::sin(latitude);
            // The normal of an ellipsoid leans with the ratio of its radii.
            const float normalY = std::sin(latitude) * 0.5f / height;
            const float scale = std::cos(latitude);
            // The ring's normals are level at first and are rewritten below. Heights stay within
            // -0.5 to 0.5, so v runs from 0 to 1 over the whole shape.
            const uint16_t ring = Ring(y, radius, 0.0f, 0.5f + y);
            for (int i = 0; i <= ROUND_SEGMENTS; ++i) {
                MeshVertex& vertex = _mesh->Vertices[ring + i];
                // On a capsule cap, 0.25 high, a point at latitude 45 degrees gets (0.707, 1.414)
                // before normalizing: flatter domes lean their normals further up.
                vertex.Normal =
                    Vector3{vertex.Normal.x * scale, normalY, vertex.Normal.z * scale}.Normalized();
                if (vertex.Normal.SqrLength() == 0.0f) vertex.Normal = {0, Mathf::Sign(latitude), 0};
            }
            // The first ring has nothing below it to join to.
            if (r > 0) Band(previous, ring);
            previous = ring;
        }
    }

private:
    MeshData* _mesh;
};

// Takes a 4 by 4 grid on each cube face, pulls every point back to the inner cube and pushes it
// out again by the radius. Faces that meet compute the same positions and normals along their
// shared edge, so no seam shows in the shading.
void BuildRoundedBox(Builder& builder) {
    constexpr float RADIUS = 0.15f;
    constexpr float INNER = 0.5f - RADIUS;
    // Each face is its flat middle and a bevel strip to each edge; the smooth normals round the bevel.
    constexpr std::array<float, 4> GRID = {-0.5f, -INNER, INNER, 0.5f};
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 w = axes[(axis + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            std::array<uint16_t, GRID.size() * GRID.size()> ids{};
            for (size_t i = 0; i < GRID.size(); ++i) {
                for (size_t j = 0; j < GRID.size(); ++j) {
                    const Vector3 onCube = axes[axis] * (0.5f * side) + u * GRID[i] + w * GRID[j];
                    const Vector3 inner{Mathf::Clamp(onCube.x, -INNER, INNER),
                                        Mathf::Clamp(onCube.y, -INNER, INNER),
                                        Mathf::Clamp(onCube.z, -INNER, INNER)};
                    // The grid point (0.5, 0.5, 0.35) clamps to (0.35, 0.35, 0.35), so its normal
                    // is (0.707, 0.707, 0) and it ends near (0.456, 0.456, 0.35). The difference
                    // is never zero, as one coordinate always lies 0.15 beyond the inner cube.
                    const Vector3 normal = (onCube - inner).Normalized();
                    ids[i * GRID.size() + j] =
                        builder.Vertex(inner + normal * RADIUS, normal, {GRID[i] + 0.5f, GRID[j] + 0.5f});
                }
            }
            for (size_t i = 0; i + 1 < GRID.size(); ++i) {
                for (size_t j = 0; j + 1 < GRID.size(); ++j) {
                    const size_t n = GRID.size();
                    builder.Quad(ids[i * n + j], ids[(i + 1) * n + j], ids[(i + 1) * n + j + 1],
                                 ids[i * n + j + 1]);
                }
            }
        }
    }
}

}  // namespace

std::span<const std::string_view> Names() {
    return NAMES;
}

// The match is exact, including case; an unknown name gives nullopt and the caller picks the
// fallback.
std::optional<Shape> Find(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<Shape>(i);
    }
    return std::nullopt;
}

MeshData Build(Shape shape) {
    MeshData mesh;
    Builder builder(mesh);
    switch (shape) {
        case Shape::Box:
        // Count is no real shape; it builds a box, so the mesh is never empty.
        case Shape::Count:
            builder.Box({}, Vector3::One());
            break;
        case Shape::RoundedBox:
            BuildRoundedBox(builder);
            break;
        case Shape::Cylinder:
            // The two rings may be made in either order, as C++ leaves argument order open. Each
            // still returns its own first index, so the band is the same.
            builder.Band(builder.Ring(-0.5f, 0.5f, 0.0f, 0.0f), builder.Ring(0.5f, 0.5f, 0.0f, 1.0f));
            builder.Cap(-0.5f, 0.5f, -1.0f);
            builder.Cap(0.5f, 0.5f, 1.0f);
            break;
        case Shape::Capsule:
            // Caps a quarter of the height each: at Size (0.8, 1.8, 0.8) they are nearly round.
            builder.Dome(-Mathf::PI * 0.5f, 0.0f, 3, 0.25f, -0.25f);
            builder.Band(builder.Ring(-0.25f, 0.5f, 0.0f, 0.25f), builder.Ring(0.25f, 0.5f, 0.0f, 0.75f));
            builder.Dome(0.0f, Mathf::PI * 0.5f, 3, 0.25f, 0.25f);
            break;
        case Shape::Sphere:
            builder.Dome(-Mathf::PI * 0.5f, Mathf::PI * 0.5f, 8, 0.5f, 0.0f);
            break;
        case Shape::Cone: {
            // The slant's normal leans up by radius over height.
            const uint16_t base = builder.Ring(-0.5f, 0.5f, 0.5f, 0.0f);
            // The tip is a full ring of radius 0: 13 vertices in one place, each with the normal
            // of its own side. One triangle per segment is enough, since a second would have no
            // area.
            const uint16_t tip = builder.Ring(0.5f, 0.0f, 0.5f, 1.0f);
            for (int i = 0; i < ROUND_SEGMENTS; ++i) {
                builder.Triangle(static_cast<uint16_t>(base + i), static_cast<uint16_t>(base + i + 1),
                                 static_cast<uint16_t>(tip + i));
            }
            builder.Cap(-0.5f, 0.5f, -1.0f);
            break;
        }
        case Shape::Plane: {
            const Vector3 up = Vector3::Up();
            builder.Quad(
                builder.Vertex({-0.5f, 0, -0.5f}, up, {0, 0}), builder.Vertex({0.5f, 0, -0.5f}, up, {1, 0}),
                builder.Vertex({0.5f, 0, 0.5f}, up, {1, 1}), builder.Vertex({-0.5f, 0, 0.5f}, up, {0, 1}));
            break;
        }
        case Shape::Banknote:
            // A thin note with a raised band, so a pile of them reads as paper and not as tiles.
            builder.Box({0, -0.2f, 0}, {1.0f, 0.12f, 0.5f});
            // The band rests on the note's top at -0.14, rises to -0.10 and sticks out 0.01 at
            // both long edges.
            builder.Box({0, -0.12f, 0}, {0.3f, 0.04f, 0.52f});
            break;
        case Shape::BulletBox:
            builder.Box({0, -0.1f, 0}, {0.9f, 0.8f, 0.6f});
            // The lid starts where the body ends, at 0.3, and overhangs it by 0.05 on each side.
            builder.Box({0, 0.4f, 0}, {1.0f, 0.2f, 0.7f});
            break;
    }
    return mesh;
}

}  // namespace halvorn::MeshShapes
