/*
 * Writes quads and fans into a draw list as indexed triangles. Each shape first calls Use, which
 * opens or extends a command, and must then append exactly the number of indices it announced,
 * since a command covers a continuous run of them.
 */
#include "engine/ui/UiMeshBuilder.h"

#include <algorithm>

namespace halvorn {

namespace {

Vector2 UvAt(const UiRect& rect, const UiUvRect& uv, Vector2 point) {
    const float across = rect.Width() > 0 ? (point.x - rect.Min.x) / rect.Width() : 0.0f;
    const float down = rect.Height() > 0 ? (rect.Max.y - point.y) / rect.Height() : 0.0f;
    return {uv.TopLeft.x + (uv.BottomRight.x - uv.TopLeft.x) * across,
            uv.TopLeft.y + (uv.BottomRight.y - uv.TopLeft.y) * down};
}

}  // namespace

void UiMeshBuilder::Use(const UiTexture& texture, uint32_t indexCount) {
    auto& commands = _list->Commands;
    if (commands.empty() || commands.back().TextureId != texture.Id) {
        commands.push_back({texture.Id, static_cast<uint32_t>(_list->Indices.size()), 0});
        // Commands may return to a texture, but it is listed once. The list keeps its address, so
        // the texture must outlive it.
        if (std::find(_list->Textures.begin(), _list->Textures.end(), &texture) == _list->Textures.end())
            _list->Textures.push_back(&texture);
    }
    commands.back().IndexCount += indexCount;
}

void UiMeshBuilder::Quad(const UiTexture& texture, const UiRect& rect, const UiUvRect& uv, Color tint) {
    Use(texture, 6);
    const auto first = static_cast<uint32_t>(_list->Vertices.size());
    // Corners run counter-clockwise from the bottom left, and the two triangles share the diagonal
    // to the top right.
    _list->Vertices.push_back({rect.Min, {uv.TopLeft.x, uv.BottomRight.y}, tint});
    _list->Vertices.push_back({{rect.Max.x, rect.Min.y}, uv.BottomRight, tint});
    _list->Vertices.push_back({rect.Max, {uv.BottomRight.x, uv.TopLeft.y}, tint});
    _list->Vertices.push_back({{rect.Min.x, rect.Max.y}, uv.TopLeft, tint});
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) _list->Indices.push_back(first + index);
}

void UiMeshBuilder::Fan(const UiTexture& texture, const std::vector<Vector2>& fan, const UiRect& rect,
                        const UiUvRect& uv, Color tint) {
    if (fan.size() < 3) return;
    // A fan of 5 points makes 3 triangles around the first point, so 9 indices.
    Use(texture, static_cast<uint32_t>(fan.size() - 2) * 3);
    const auto first = static_cast<uint32_t>(_list->Vertices.size());
    for (Vector2 point : fan) _list->Vertices.push_back({point, UvAt(rect, uv, point), tint});
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) {
        _list->Indices.push_back(first);
        _list->Indices.push_back(first + i);
        _list->Indices.push_back(first + i + 1);
    }
}

}  // namespace halvorn
