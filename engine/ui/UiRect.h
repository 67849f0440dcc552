#pragma once

#include "engine/core/Math.h"

namespace halvorn {

// An axis-aligned rectangle in screen pixels, y up (as Input and Camera count them).
struct UiRect {
    Vector2 Min;
    Vector2 Max;

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    // The point at fractions (0..1) of the width and height from the bottom-left corner.
    Vector2 PointAt(Vector2 fraction) const { return Min + Vector2::Scale(Size(), fraction); }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    friend bool operator==(const UiRect& a, const UiRect& b) { return a.Min == b.Min && a.Max == b.Max; }
};

// A rectangle of a texture: u across, v down from the top row, as UiVertex takes them.
struct UiUvRect {
    Vector2 TopLeft;
    Vector2 BottomRight;
};

}  // namespace halvorn
