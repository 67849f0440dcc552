#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/render/RgbaImage.h"

namespace halvorn {

struct UiTexture;

// The GL textures of a renderer: scene textures by the names materials give ("_BaseMap", "_AlphaMap"),
// read from image files under a folder or registered by code, and the interface's textures by id,
// uploaded again only when their Version changes. A missing texture is logged once and reads as white.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path root);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    uint32_t White() const { return _white; }
    // Replaces an earlier texture of the same name.
    void Register(const std::string& name, const RgbaImage& image);
    uint32_t Scene(const std::string& name);
    uint32_t Interface(const UiTexture& texture);
    // Uploads of interface textures so far (a new texture, or a new Version).
    uint64_t InterfaceUploads() const { return _interfaceUploads; }

private:
    struct InterfaceEntry {
        uint32_t Texture = 0;
        uint64_t Version = 0;
        bool Seen = false;
    };
    static uint32_t Upload(uint32_t texture, int width, int height, const uint8_t* pixels, bool repeat);

    std::filesystem::path _root;
    uint32_t _white = 0;
    std::unordered_map<std::string, uint32_t> _scene;
    std::unordered_map<uint32_t, InterfaceEntry> _interface;
    uint64_t _interfaceUploads = 0;
};

}  // namespace halvorn
