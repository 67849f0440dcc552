#include "engine/render/ShadowFootprints.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderQueue.h"

namespace halvorn {

namespace {

// Screen tiles of this many pixels a side; the rasteriser works in tiles of this size too.
constexpr int TILE = 64;
// So many rectangles, each a draw of the ground, and the rows are merged coarser.
constexpr size_t MOST_RECTS = 24;

}  // namespace

void ShadowFootprints::Build(const std::vector<RenderBatch>& batches, Vector3 travel, float groundY,
                             const Matrix4& viewProjection, int width, int height) {
    _width = width;
    _height = height;
    _columns = (width + TILE - 1) / TILE;
    _rows = (height + TILE - 1) / TILE;
    _marked.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), false);
    _rects.clear();
    if (travel.y > -1e-3f) {
        // Light along the ground: shadows reach anywhere.
        Mark(0, 0, static_cast<float>(width), static_cast<float>(height));
        return Merge();
    }
    for (const RenderBatch& batch : batches) {
        for (size_t i = 0; i < batch.CastCount; ++i) {
            // The box's corners slid along the light onto the ground: the shadow lies inside their
            // outline, and so inside its screen bounds.
            const InstanceBox box(batch.Instances[i]);
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            bool behind = false;
            for (int corner = 0; corner < 8; ++corner) {
                Vector3 point = box.Corner(corner);
                point += travel * ((point.y - groundY) / -travel.y);
                const float clipW = viewProjection.At(3, 0) * point.x + viewProjection.At(3, 1) * point.y +
                                    viewProjection.At(3, 2) * point.z + viewProjection.At(3, 3);
                if (clipW <= 1e-4f) {
                    behind = true;
                    break;
                }
                const float clipX = viewProjection.At(0, 0) * point.x + viewProjection.At(0, 1) * point.y +
                                    viewProjection.At(0, 2) * point.z + viewProjection.At(0, 3);
                const float clipY = viewProjection.At(1, 0) * point.x + viewProjection.At(1, 1) * point.y +
                                    viewProjection.At(1, 2) * point.z + viewProjection.At(1, 3);
                const float x = (clipX / clipW * 0.5f + 0.5f) * static_cast<float>(width);
                const float y = (clipY / clipW * 0.5f + 0.5f) * static_cast<float>(height);
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            // A shadow that reaches behind the eye can be anywhere in front of it too.
            if (behind)
                Mark(0, 0, static_cast<float>(width), static_cast<float>(height));
            else
                Mark(minX, minY, maxX, maxY);
        }
    }
    Merge();
}

void ShadowFootprints::Mark(float minX, float minY, float maxX, float maxY) {
    if (!(maxX >= 0.0f && maxY >= 0.0f && minX <= static_cast<float>(_width) &&
          minY <= static_cast<float>(_height)))
        return;
    const auto tile = [](float pixels, int count) {
        return std::clamp(static_cast<int>(std::floor(pixels / TILE)), 0, count - 1);
    };
    const int left = tile(minX, _columns), right = tile(maxX, _columns);
    const int bottom = tile(minY, _rows), top = tile(maxY, _rows);
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            _marked[static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column)] =
                true;
    }
}

void ShadowFootprints::Merge() {
    // Bands of rows, each band's marked columns as runs; a band grows while that keeps the count low.
    for (int band = 1;; band *= 2) {
        _rects.clear();
        for (int first = 0; first < _rows; first += band) {
            const int last = std::min(first + band, _rows);
            int column = 0;
            while (column < _columns) {
                const auto marked = [&](int c) {
                    for (int row = first; row < last; ++row) {
                        if (_marked[static_cast<size_t>(row) * static_cast<size_t>(_columns) +
                                    static_cast<size_t>(c)])
                            return true;
                    }
                    return false;
                };
                if (!marked(column)) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < _columns && marked(column)) ++column;
                Rect rect{start * TILE, first * TILE, (column - start) * TILE, (last - first) * TILE};
                // Joined to the rectangle below when it spans the same columns.
                auto below = std::find_if(_rects.begin(), _rects.end(), [&](const Rect& r) {
                    return r.X == rect.X && r.Width == rect.Width && r.Y + r.Height == rect.Y;
                });
                if (below != _rects.end())
                    below->Height += rect.Height;
                else
                    _rects.push_back(rect);
            }
        }
        if (_rects.size() <= MOST_RECTS || band >= _rows) break;
    }
    for (Rect& rect : _rects) {
        rect.Width = std::min(rect.Width, _width - rect.X);
        rect.Height = std::min(rect.Height, _height - rect.Y);
    }
}

}  // namespace halvorn
