#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Matrix4.h"

namespace halvorn {

struct RenderBatch;

// Where on the screen shadows can fall on level ground. Most of a base's ground is in the sun, and
// looking into the shadow map is most of what a ground pixel costs on a software rasteriser: the
// ground is drawn without it, then again with it only inside these rectangles.
class ShadowFootprints {
public:
    struct Rect {
        int X = 0;  // pixels from the bottom-left corner, as glScissor takes them
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    // The shadows that the casting instances of `batches` (see RenderBatch::CastCount) throw along
    // `travel` onto the plane y = groundY, as screen tiles of a width x height picture, merged into
    // rectangles.
    void Build(const std::vector<RenderBatch>& batches, Vector3 travel, float groundY,
               const Matrix4& viewProjection, int width, int height);
    const std::vector<Rect>& Rects() const { return _rects; }

private:
    void Mark(float minX, float minY, float maxX, float maxY);
    void Merge();

    int _columns = 0;
    int _rows = 0;
    int _width = 0;
    int _height = 0;
    std::vector<bool> _marked;
    std::vector<Rect> _rects;
};

}  // namespace halvorn
