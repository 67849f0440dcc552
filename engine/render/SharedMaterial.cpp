#include "engine/render/SharedMaterial.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

std::optional<Color> SharedMaterial::GetColor(const std::string& name) const {
    if (auto written = Properties.GetColor(name)) return written;
    if (name == "_BaseColor") return BaseColor;
    if (name == "_EmissionColor") return EmissionColor;
    return std::nullopt;
}

std::optional<std::string> SharedMaterial::GetTexture(const std::string& name) const {
    if (auto written = Properties.GetTexture(name)) return written;
    if (name == "_BaseMap" && !BaseMap.empty()) return BaseMap;
    if (name == "_AlphaMap" && !AlphaMap.empty()) return AlphaMap;
    return std::nullopt;
}

std::optional<Vector2> SharedMaterial::GetVector(const std::string& name) const {
    if (auto written = Properties.GetVector(name)) return written;
    if (name == "_BaseTiling") return Tiling;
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
