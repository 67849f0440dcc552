#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

// Appends shapes to a draw list in draw order, starting a new command only where the texture changes.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : _list(&list) {}

    void Quad(const UiTexture& texture, const UiRect& rect, const UiUvRect& uv, Color tint);
    // A fan of points inside `rect` (see ImageFillFan), textured as `uv` spread over `rect`.
    void Fan(const UiTexture& texture, const std::vector<Vector2>& fan, const UiRect& rect,
             const UiUvRect& uv, Color tint);
    size_t VertexCount() const { return _list->Vertices.size(); }

private:
    void Use(const UiTexture& texture, uint32_t indexCount);
    UiDrawList* _list;
};

}  // namespace halvorn
