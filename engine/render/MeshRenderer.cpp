#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& builder) {
    builder.Field("Mesh", &MeshRenderer::Mesh)
        .Field("BaseColor", &MeshRenderer::BaseColor)
        .Field("Size", &MeshRenderer::Size)
        .Field("Offset", &MeshRenderer::Offset)
        .Field("CastShadows", &MeshRenderer::CastShadows)
        .Field("Material", &MeshRenderer::Shared)
        .Operation("SetSharedMaterial", &MeshRenderer::SetSharedMaterial);
}

void MeshRenderer::SetColor(const std::string& property, Color value) {
    _material.SetColor(property, value);
    if (property == "_BaseColor") BaseColor = value;
}

void MeshRenderer::SetSharedMaterial(SharedMaterial* material) {
    Shared = material;
    _material = MaterialProperties();
}

std::optional<Color> MeshRenderer::ResolveColor(const std::string& property) const {
    if (auto own = _material.GetColor(property)) return own;
    if (Shared) return Shared->GetColor(property);
    if (property == "_BaseColor") return BaseColor;
    return std::nullopt;
}

std::optional<std::string> MeshRenderer::ResolveTexture(const std::string& property) const {
    if (auto own = _material.GetTexture(property)) return own;
    return Shared ? Shared->GetTexture(property) : std::nullopt;
}

std::optional<Vector2> MeshRenderer::ResolveVector(const std::string& property) const {
    if (auto own = _material.GetVector(property)) return own;
    return Shared ? Shared->GetVector(property) : std::nullopt;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BLEND_SHAPES) {
        Log::Warning("blend shape " + std::to_string(index) + " does not exist; the weight is ignored",
                     GetGameObject().Name());
        return;
    }
    _blendShapeWeights[static_cast<size_t>(index)] =
        Mathf::IsFinite(weight) ? Mathf::Clamp(weight, 0.0f, 100.0f) : 0.0f;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < BLEND_SHAPES ? _blendShapeWeights[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace halvorn
