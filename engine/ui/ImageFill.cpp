/*
 * Turns a rectangle and a fill amount into the points of a triangle fan. Straight fills, and a
 * radial one that is full, end as four rectangle corners; a partial radial fill goes to a sweep
 * that starts at the centre and picks up corners as it passes them. The caller's vector is cleared
 * on entry and only appended to afterwards, so an early return leaves it empty.
 */
#include "engine/ui/ImageFill.h"

#include <cmath>

namespace halvorn {

namespace {

// Where the ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rectangle.
Vector2 EdgePoint(const UiRect& rect, float angle) {
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    // The nearer of the two side crossings is the edge. For half sizes (50, 20) at 45 degrees they
    // lie at about 70.7 and 28.3, so the ray leaves through the top. A component near zero is
    // skipped, since that ray runs along the side and the division would blow up.
    float t = 1e30f;
    if (std::fabs(direction.x) > 1e-6f) t = Mathf::Min(t, half.x / std::fabs(direction.x));
    if (std::fabs(direction.y) > 1e-6f) t = Mathf::Min(t, half.y / std::fabs(direction.y));
    return center + direction * t;
}

void Corners(const UiRect& rect, std::vector<Vector2>& fan) {
    fan.push_back(rect.Min);
    fan.push_back({rect.Max.x, rect.Min.y});
    fan.push_back(rect.Max);
    fan.push_back({rect.Min.x, rect.Max.y});
}

void RadialFan(const UiRect& rect, int32_t origin, bool clockwise, float amount, std::vector<Vector2>& fan) {
    constexpr float QUARTER = Mathf::PI * 0.5f;
    // Origins in order top, right, bottom, left.
    const float starts[4] = {QUARTER, 0.0f, -QUARTER, Mathf::PI};
    // The double modulo brings negative origins into 0..3 as well: -1 gives (-1 + 4) % 4 = 3, the
    // left.
    const float start = starts[((origin % 4) + 4) % 4];
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * Mathf::PI;
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    fan.push_back(center);
    fan.push_back(EdgePoint(rect, start));
    // The corners passed on the way, at their own angles from the centre, in sweep order.
    const Vector2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    float cornerSweeps[4];
    for (int i = 0; i < 4; ++i) {
        // How far the sweep turns before it meets this corner. fmod keeps the sign, so a negative
        // result is moved up one turn. On a square, clockwise from the top, the top right corner
        // gives 45 degrees and the top left gives -45, which becomes 315.
        float along = (std::atan2(corners[i].y, corners[i].x) - start) * direction;
        along = std::fmod(along, 2.0f * Mathf::PI);
        if (along < 0) along += 2.0f * Mathf::PI;
        cornerSweeps[i] = along;
    }
    for (int step = 0; step < 4; ++step) {
        int next = -1;
        float best = 1e30f;
        for (int i = 0; i < 4; ++i) {
            // The strict comparison leaves out a corner exactly at the sweep's end, because the
            // closing edge point lands there anyway.
            if (cornerSweeps[i] < sweep && cornerSweeps[i] < best) {
                best = cornerSweeps[i];
                next = i;
            }
        }
        if (next < 0) break;
        fan.push_back(center + corners[next]);
        cornerSweeps[next] = 1e30f;
    }
    fan.push_back(EdgePoint(rect, start + direction * sweep));
}

}  // namespace

void ImageFillFan(const UiRect& rect, FillMethod method, int32_t origin, bool clockwise, float amount,
                  std::vector<Vector2>& fan) {
    fan.clear();
    // The negated comparisons reject a NaN width or height too.
    if (!Mathf::IsFinite(amount) || amount <= 0.0f || !(rect.Width() > 0) || !(rect.Height() > 0)) return;
    amount = Mathf::Min(amount, 1.0f);
    UiRect part = rect;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1)
                part.Min.x = rect.Max.x - rect.Width() * amount;
            else
                part.Max.x = rect.Min.x + rect.Width() * amount;
            break;
        case FillMethod::Vertical:
            if (origin == 1)
                part.Min.y = rect.Max.y - rect.Height() * amount;
            else
                part.Max.y = rect.Min.y + rect.Height() * amount;
            break;
        case FillMethod::Radial:
            if (amount < 1.0f) return RadialFan(rect, origin, clockwise, amount, fan);
            break;
    }
    Corners(part, fan);
}

}  // namespace halvorn
