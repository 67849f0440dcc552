#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

namespace halvorn {

// Pixels as RGBA8, rows from the top (as image files and the interface's textures keep them).
struct RgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    // x from the left, y from the top; the caller keeps it inside the image.
    std::array<uint8_t, 4> At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]};
    }
};

Status WritePng(const std::filesystem::path& path, const RgbaImage& image);
// Any image file stb reads (PNG, JPEG, ...), converted to RGBA8.
Result<RgbaImage> ReadImage(const std::filesystem::path& path);

}  // namespace halvorn
