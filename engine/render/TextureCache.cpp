#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/ui/UiDrawList.h"

namespace halvorn {

TextureCache::TextureCache(std::filesystem::path root) : _root(std::move(root)) {
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = Upload(0, 1, 1, white, true);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white);
    for (auto& [name, texture] : _scene) {
        // Names whose file could not be read share the white handle, already deleted above.
        if (texture != _white) glDeleteTextures(1, &texture);
    }
    for (auto& [id, entry] : _interface) {
        if (entry.Texture != 0) glDeleteTextures(1, &entry.Texture);
    }
}

// Passing 0 makes a new texture; passing a handle refills that texture in place, so handles given
// out earlier stay valid and show the new picture. The texture is left bound.
uint32_t TextureCache::Upload(uint32_t texture, int width, int height, const uint8_t* pixels, bool repeat) {
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (repeat) {
        // Ground textures are seen at a slant and tiled: mipmaps keep them from shimmering.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return texture;
}

void TextureCache::Register(const std::string& name, const RgbaImage& image) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4) {
        Log::Warning("texture \"" + name + "\" has no pixels or a wrong size; it reads as white");
        return;
    }
    auto found = _scene.find(name);
    const uint32_t reuse = found != _scene.end() && found->second != _white ? found->second : 0;
    _scene[name] = Upload(reuse, image.Width, image.Height, image.Pixels.data(), true);
}

uint32_t TextureCache::Scene(const std::string& name) {
    if (name.empty()) return _white;
    if (auto found = _scene.find(name); found != _scene.end()) return found->second;
    Result<RgbaImage> image = ReadImage(_root / name);
    if (!image) {
        Log::Warning("texture \"" + name + "\" is not there (" + image.error() + "); it reads as white");
        // Remembering the failure keeps later calls from reading the disk and logging again;
        // Register can still replace it.
        _scene[name] = _white;
        return _white;
    }
    Register(name, image.value());
    return _scene[name];
}

uint32_t TextureCache::Interface(const UiTexture& texture) {
    InterfaceEntry& entry = _interface[texture.Id];
    const bool fits =
        texture.Width > 0 && texture.Height > 0 &&
        texture.Pixels.size() == static_cast<size_t>(texture.Width) * static_cast<size_t>(texture.Height) * 4;
    // Seen tells a new entry from a finished one: without it, a new texture with Version 0 would
    // match the default and never be uploaded.
    if (entry.Seen && entry.Version == texture.Version) return entry.Texture != 0 ? entry.Texture : _white;
    entry.Seen = true;
    // Noted before the size check, so a bad version is logged once, and the last good picture
    // stays in use until the Version changes.
    entry.Version = texture.Version;
    if (!fits) {
        Log::Warning("interface texture " + std::to_string(texture.Id) + " has no pixels or a wrong size");
        return entry.Texture != 0 ? entry.Texture : _white;
    }
    entry.Texture = Upload(entry.Texture, texture.Width, texture.Height, texture.Pixels.data(), false);
    ++_interfaceUploads;
    return entry.Texture;
}

}  // namespace halvorn
