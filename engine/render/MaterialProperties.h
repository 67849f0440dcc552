#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace halvorn {

// The properties the renderer reads, so that drawing looks them up without comparing names. Any other
// name is kept as Other, by its name.
enum class MaterialProperty : uint8_t { BaseColor, EmissionColor, BaseMap, AlphaMap, BaseTiling, Other };

// "_BaseColor", "_EmissionColor", "_BaseMap", "_AlphaMap", "_BaseTiling"; Other for any other name.
MaterialProperty MaterialPropertyNamed(std::string_view name);

// Named material values as the game's components write them. The name becomes its id when it is
// written. Few per renderer, so a flat list.
class MaterialProperties {
public:
    MaterialProperties() = default;
    MaterialProperties(const MaterialProperties&) = default;
    MaterialProperties(MaterialProperties&&) = default;
    // Assigning over one counts as a write to it (see Version).
    MaterialProperties& operator=(const MaterialProperties& other);
    MaterialProperties& operator=(MaterialProperties&& other) noexcept;

    void SetColor(const std::string& name, Color value) { Find(name).ColorValue = value; }
    void SetFloat(const std::string& name, float value) { Find(name).FloatValue = value; }
    // Texture offset and scale ("_BaseMap" offset, "_BaseTiling").
    void SetVector(const std::string& name, Vector2 value) { Find(name).VectorValue = value; }
    void SetTexture(const std::string& name, std::string texture) { Find(name).Texture = std::move(texture); }
    // A texture's placement: uv * scale + offset ("_BaseMap" scrolling and tiling).
    void SetTextureOffset(const std::string& name, Vector2 offset) { Find(name).TextureOffset = offset; }
    void SetTextureScale(const std::string& name, Vector2 scale) { Find(name).TextureScale = scale; }

    std::optional<Color> GetColor(MaterialProperty property) const;
    std::optional<Vector2> GetVector(MaterialProperty property) const;
    // Null when not written; the name stays owned here.
    const std::string* GetTexture(MaterialProperty property) const;
    std::optional<Vector2> GetTextureOffset(MaterialProperty property) const;
    std::optional<Vector2> GetTextureScale(MaterialProperty property) const;
    bool Empty() const { return _entries.empty(); }
    // Counts the writes, so that what was made from these values can tell it is stale. It never goes
    // back, not even when other values are assigned over these.
    uint32_t Version() const { return _version; }

private:
    struct Entry {
        MaterialProperty Id;
        std::string Name;  // for Other only
        std::optional<Color> ColorValue;
        std::optional<float> FloatValue;
        std::optional<Vector2> VectorValue;
        std::optional<std::string> Texture;
        std::optional<Vector2> TextureOffset;
        std::optional<Vector2> TextureScale;
    };
    Entry& Find(const std::string& name);
    const Entry* Lookup(MaterialProperty property) const;

    std::vector<Entry> _entries;
    uint32_t _version = 0;
};

}  // namespace halvorn
