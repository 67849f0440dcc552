#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace halvorn {

// Named material values as the game's components write them. Few per renderer, so a flat list.
class MaterialProperties {
public:
    void SetColor(const std::string& name, Color value) { Find(name).ColorValue = value; }
    void SetFloat(const std::string& name, float value) { Find(name).FloatValue = value; }
    // Texture offset and scale ("_BaseMap" offset, "_BaseTiling").
    void SetVector(const std::string& name, Vector2 value) { Find(name).VectorValue = value; }
    void SetTexture(const std::string& name, std::string texture) { Find(name).Texture = std::move(texture); }
    // A texture's placement: uv * scale + offset ("_BaseMap" scrolling and tiling).
    void SetTextureOffset(const std::string& name, Vector2 offset) { Find(name).TextureOffset = offset; }
    void SetTextureScale(const std::string& name, Vector2 scale) { Find(name).TextureScale = scale; }

    std::optional<Color> GetColor(const std::string& name) const;
    std::optional<float> GetFloat(const std::string& name) const;
    std::optional<Vector2> GetVector(const std::string& name) const;
    std::optional<std::string> GetTexture(const std::string& name) const;
    std::optional<Vector2> GetTextureOffset(const std::string& name) const;
    std::optional<Vector2> GetTextureScale(const std::string& name) const;
    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        std::string Name;
        std::optional<Color> ColorValue;
        std::optional<float> FloatValue;
        std::optional<Vector2> VectorValue;
        std::optional<std::string> Texture;
        std::optional<Vector2> TextureOffset;
        std::optional<Vector2> TextureScale;
    };
    Entry& Find(const std::string& name);
    const Entry* Lookup(const std::string& name) const;

    std::vector<Entry> _entries;
};

}  // namespace halvorn
