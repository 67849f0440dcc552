/*
 * Answers what a shared material holds for a property, in two layers: a value written into
 * Properties wins, and only without one does the asset's own field answer. A property that has
 * neither yields nullopt or null. Reflect hands the asset's fields to the builder and leaves
 * Properties out.
 */
#include "engine/render/SharedMaterial.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

std::optional<Color> SharedMaterial::GetColor(MaterialProperty property) const {
    if (auto written = Properties.GetColor(property)) return written;
    if (property == MaterialProperty::BaseColor) return BaseColor;
    if (property == MaterialProperty::EmissionColor) return EmissionColor;
    return std::nullopt;
}

const std::string* SharedMaterial::GetTexture(MaterialProperty property) const {
    if (const std::string* written = Properties.GetTexture(property)) return written;
    // An empty name counts as no texture, so the caller gets null, not a pointer to an empty
    // string. The pointer aims into this material and must not outlive it.
    if (property == MaterialProperty::BaseMap && !BaseMap.empty()) return &BaseMap;
    if (property == MaterialProperty::AlphaMap && !AlphaMap.empty()) return &AlphaMap;
    return nullptr;
}

std::optional<Vector2> SharedMaterial::GetVector(MaterialProperty property) const {
    if (auto written = Properties.GetVector(property)) return written;
    if (property == MaterialProperty::BaseTiling) return Tiling;
    return std::nullopt;
}

void SharedMaterial::Reflect(TypeBuilder<SharedMaterial>& builder) {
    builder.Field("BaseColor", &SharedMaterial::BaseColor)
        .Field("EmissionColor", &SharedMaterial::EmissionColor)
        .Field("BaseMap", &SharedMaterial::BaseMap)
        .Field("AlphaMap", &SharedMaterial::AlphaMap)
        .Field("Tiling", &SharedMaterial::Tiling);
}

}  // namespace halvorn
