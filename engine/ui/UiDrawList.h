#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace halvorn {

// Pixels the interface owns (the font atlas, the sprite sheet) that the renderer uploads. The owner bumps
// Version whenever Pixels change, so the renderer uploads again only then.
struct UiTexture {
    uint32_t Id = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // RGBA8, rows from the top
    uint64_t Version = 0;
};

struct UiVertex {
    Vector2 Position;  // screen pixels from the bottom-left corner, y up (as Input and Camera)
    Vector2 Uv;        // 0..1, v down from the top row of the texture
    Color Tint;
};

// Triangles in draw order, one texture per command; later commands are drawn over earlier ones.
struct UiDrawCommand {
    uint32_t TextureId = 0;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

// What the interface hands the renderer each frame, drawn over the scene with alpha blending.
struct UiDrawList {
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<UiDrawCommand> Commands;
    std::vector<const UiTexture*> Textures;

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Commands.clear();
        Textures.clear();
    }
};

}  // namespace halvorn
