/*
 * Builds the affine, view and projection matrices for drawing. The builders start from the
 * identity and set only the elements that differ. Points are columns, so in a product the
 * right-hand matrix acts first.
 */
#include "engine/render/Matrix4.h"

#include <cmath>

namespace halvorn {

Matrix4 Matrix4::Translation(Vector3 offset) {
    Matrix4 result;
    result.At(0, 3) = offset.x;
    result.At(1, 3) = offset.y;
    result.At(2, 3) = offset.z;
    return result;
}

Matrix4 Matrix4::Scale(Vector3 scale) {
    Matrix4 result;
    result.At(0, 0) = scale.x;
    result.At(1, 1) = scale.y;
    result.At(2, 2) = scale.z;
    return result;
}

// Each column is where the rotation takes one of the base axes.
Matrix4 Matrix4::Rotation(Quaternion rotation) {
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    Matrix4 result;
    const Vector3 axes[3] = {right, up, forward};
    for (int column = 0; column < 3; ++column) {
        result.At(0, column) = axes[column].x;
        result.At(1, column) = axes[column].y;
        result.At(2, column) = axes[column].z;
    }
    return result;
}

// Equals Translation * Rotation * Scale without the two products: scaling first means multiplying
// each rotation column by its own factor, and the position goes into the last column.
Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 result = Rotation(rotation);
    const float factors[3] = {scale.x, scale.y, scale.z};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) result.At(row, column) *= factors[column];
    }
    result.At(0, 3) = position.x;
    result.At(1, 3) = position.y;
    result.At(2, 3) = position.z;
    return result;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    // The inverse of a rotation is its transpose; the translation follows it.
    const Matrix4 turn = Rotation(rotation);
    Matrix4 result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) result.At(row, column) = turn.At(column, row);
    }
    // The result holds only the rotation at this point, so this gives the turned position.
    // Unrotated at (0, 0, 5), the last column gets z = -5, and the world point (0, 0, 7) lands at
    // depth 2.
    const Vector3 moved = result.MultiplyPoint(position);
    result.At(0, 3) = -moved.x;
    result.At(1, 3) = -moved.y;
    result.At(2, 3) = -moved.z;
    return result;
}

// The clip planes must differ and the aspect, width over height, must not be zero. With near 1 and
// far 3 the depth row is 2z - 3: z = 1 gives -1 over w = 1, and z = 3 gives 3 over w = 3, so -1
// and 1.
Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
    const float focal = 1.0f / std::tan(verticalFovDegrees * Mathf::DEG2RAD * 0.5f);
    Matrix4 result;
    result.At(0, 0) = focal / aspect;
    result.At(1, 1) = focal;
    result.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    result.At(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
    // Puts the depth z into w for the perspective divide; the identity's 1 in the corner has to
    // go.
    result.At(3, 2) = 1.0f;
    result.At(3, 3) = 0.0f;
    return result;
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float nearClip, float farClip) {
    Matrix4 result;
    result.At(0, 0) = 1.0f / halfWidth;
    result.At(1, 1) = 1.0f / halfHeight;
    // With near 0 and far 10, depth becomes 0.2z - 1, running from -1 to 1. The bottom row stays
    // that of the identity, so w remains 1.
    result.At(2, 2) = 2.0f / (farClip - nearClip);
    result.At(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
    return result;
}

// Takes w as 1 and leaves out the bottom row, so there is no perspective divide: use it with
// affine matrices.
Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
    return {At(0, 0) * point.x + At(0, 1) * point.y + At(0, 2) * point.z + At(0, 3),
            At(1, 0) * point.x + At(1, 1) * point.y + At(1, 2) * point.z + At(1, 3),
            At(2, 0) * point.x + At(2, 1) * point.y + At(2, 2) * point.z + At(2, 3)};
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
            result.At(row, column) = sum;
        }
    }
    return result;
}

}  // namespace halvorn
