/*
 * Stores material values in a flat list of entries, one per property, each holding a separate
 * optional for every kind of value. Writes go through Find, which creates the entry if needed and
 * raises the version; reads go through Lookup, which compares ids only and leaves the version
 * alone.
 */
#include "engine/render/MaterialProperties.h"

#include <array>
#include <utility>

namespace halvorn {

namespace {

// A name's index here is its enum value, so the order must follow MaterialProperty.
constexpr std::array<std::string_view, static_cast<size_t>(MaterialProperty::Other)> NAMES = {
    "_BaseColor", "_EmissionColor", "_BaseMap", "_AlphaMap", "_BaseTiling"};

}  // namespace

MaterialProperty MaterialPropertyNamed(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<MaterialProperty>(i);
    }
    return MaterialProperty::Other;
}

MaterialProperties& MaterialProperties::operator=(const MaterialProperties& other) {
    _entries = other._entries;
    // The other's version is not copied: at version 7, assigning a set at version 2 gives 8, so
    // the change always shows.
    ++_version;
    return *this;
}

MaterialProperties& MaterialProperties::operator=(MaterialProperties&& other) noexcept {
    _entries = std::move(other._entries);
    ++_version;
    // The source has lost its entries, which is a change to it as well.
    ++other._version;
    return *this;
}

MaterialProperties::Entry& MaterialProperties::Find(const std::string& name) {
    ++_version;
    const MaterialProperty id = MaterialPropertyNamed(name);
    for (Entry& entry : _entries) {
        // All unknown names share the id Other, so those are told apart by name.
        if (entry.Id == id && (id != MaterialProperty::Other || entry.Name == name)) return entry;
    }
    _entries.push_back(
        Entry{id, id == MaterialProperty::Other ? name : std::string(), {}, {}, {}, {}, {}, {}});
    // The reference holds only until the next entry is added, since the vector may move; the
    // setters use it at once.
    return _entries.back();
}

const MaterialProperties::Entry* MaterialProperties::Lookup(MaterialProperty property) const {
    for (const Entry& entry : _entries) {
        if (entry.Id == property) return &entry;
    }
    return nullptr;
}

std::optional<Color> MaterialProperties::GetColor(MaterialProperty property) const {
    const Entry* entry = Lookup(property);
    // An entry may exist with only its texture or another value written; the colour is then still
    // empty.
    return entry ? entry->ColorValue : std::nullopt;
}

std::optional<Vector2> MaterialProperties::GetVector(MaterialProperty property) const {
    const Entry* entry = Lookup(property);
    return entry ? entry->VectorValue : std::nullopt;
}

const std::string* MaterialProperties::GetTexture(MaterialProperty property) const {
    const Entry* entry = Lookup(property);
    return entry && entry->Texture ? &*entry->Texture : nullptr;
}

std::optional<Vector2> MaterialProperties::GetTextureOffset(MaterialProperty property) const {
    const Entry* entry = Lookup(property);
    return entry ? entry->TextureOffset : std::nullopt;
}

std::optional<Vector2> MaterialProperties::GetTextureScale(MaterialProperty property) const {
    const Entry* entry = Lookup(property);
    return entry ? entry->TextureScale : std::nullopt;
}

}  // namespace halvorn
