#include "engine/render/MaterialProperties.h"

namespace halvorn {

MaterialProperties::Entry& MaterialProperties::Find(const std::string& name) {
    for (Entry& entry : _entries) {
        if (entry.Name == name) return entry;
    }
    _entries.push_back(Entry{name, {}, {}, {}, {}, {}, {}});
    return _entries.back();
}

const MaterialProperties::Entry* MaterialProperties::Lookup(const std::string& name) const {
    for (const Entry& entry : _entries) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

std::optional<Color> MaterialProperties::GetColor(const std::string& name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->ColorValue : std::nullopt;
}

std::optional<float> MaterialProperties::GetFloat(const std::string& name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->FloatValue : std::nullopt;
}

std::optional<Vector2> MaterialProperties::GetVector(const std::string& name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->VectorValue : std::nullopt;
}

std::optional<std::string> MaterialProperties::GetTexture(const std::string& name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->Texture : std::nullopt;
}

std::optional<Vector2> MaterialProperties::GetTextureOffset(const std::string& name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->TextureOffset : std::nullopt;
}

std::optional<Vector2> MaterialProperties::GetTextureScale(const std::string& name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->TextureScale : std::nullopt;
}

}  // namespace halvorn
