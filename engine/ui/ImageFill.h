#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

// The part of `rect` that an image filled to `amount` covers, as a fan: triangles (fan[0], fan[i],
// fan[i + 1]). Empty when nothing shows. A radial fill sweeps from its origin's edge midpoint around
// the centre; the fan then starts at the centre and follows the rectangle's edge, corners included, so
// the covered area is exact at any amount.
void ImageFillFan(const UiRect& rect, FillMethod method, int32_t origin, bool clockwise, float amount,
                  std::vector<Vector2>& fan);

}  // namespace halvorn
