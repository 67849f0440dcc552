#pragma once

#include <array>

#include "engine/core/Math.h"

namespace halvorn {

// Column-major, as GLSL reads it: element (row, column) at M[column * 4 + row]. Points are columns.
struct Matrix4 {
    std::array<float, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return M[column * 4 + row]; }
    float At(int row, int column) const { return M[column * 4 + row]; }

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vector3 offset);
    static Matrix4 Scale(Vector3 scale);
    static Matrix4 Rotation(Quaternion rotation);
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The view of a node: world to its own axes (x right, y up, z forward).
    static Matrix4 View(Vector3 position, Quaternion rotation);
    // Looking down +z (the game's forward) into GL's clip space: depth -1 at near, 1 at far.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
    // A box of half extents (halfWidth, halfHeight) and depth [nearClip, farClip] along +z.
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float nearClip, float farClip);

    Vector3 MultiplyPoint(Vector3 point) const;
    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

}  // namespace halvorn
