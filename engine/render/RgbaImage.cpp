/*
 * Moves pixels between RgbaImage and image files through stb, whose implementation is compiled
 * into this unit. Both directions use four bytes a pixel with no padding between rows, and a
 * failure comes back as an error naming the path.
 */
#include "engine/render/RgbaImage.h"

// Static, so that other parts of the engine may keep their own copy of stb without clashing symbols.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace halvorn {

Status WritePng(const std::filesystem::path& path, const RgbaImage& image) {
    // stb is given only a pointer and the dimensions, so a short vector would be read past its
    // end. A 2 x 3 image must hold exactly 24 bytes.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4)
        return Status::Error("cannot write " + path.string() + ": the image is empty or its size is wrong");
    const int written = stbi_write_png(path.string().c_str(), image.Width, image.Height, 4,
                                       image.Pixels.data(), image.Width * 4);
    if (written == 0)
        return Status::Error("cannot write " + path.string() + " (is the folder there and writable?)");
    return Status::Ok();
}

Result<RgbaImage> ReadImage(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb convert to RGBA whatever the file holds; channels receives the file's
    // own count, so it must not be used to size the pixels.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr)
        return Result<RgbaImage>::Error("cannot read image " + path.string() + ": " + stbi_failure_reason());
    RgbaImage image;
    image.Width = width;
    image.Height = height;
    // Copied out, because stb's buffer has to go back through stbi_image_free.
    image.Pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return Result<RgbaImage>::Ok(std::move(image));
}

}  // namespace halvorn
