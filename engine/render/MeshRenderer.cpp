/*
 * Decides what a mesh is drawn with by layering three sources: values written to this renderer,
 * then its shared material, then the plain BaseColor field. Writes land in the renderer's own
 * property set, and the Resolve methods walk the layers at read time, so a change in one shows at
 * the next read.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void MeshRenderer::OnEnable() {
    _renderSlot.Join(*this);
}

void MeshRenderer::OnDisable() {
    _renderSlot.Leave();
}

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
    if (MaterialPropertyNamed(property) == MaterialProperty::BaseColor) BaseColor = value;
}

void MeshRenderer::SetSharedMaterial(SharedMaterial* material) {
    Shared = material;
    // Assigning an empty set drops the own writes but still raises the version, so anything built
    // from the old values can tell it is stale.
    _material = MaterialProperties();
}

std::optional<Color> MeshRenderer::ResolveColor(MaterialProperty property) const {
    if (auto own = _material.GetColor(property)) return own;
    // Once there is a shared material its answer is final, and BaseColor is not consulted even for
    // the base colour.
    if (Shared) return Shared->GetColor(property);
    if (property == MaterialProperty::BaseColor) return BaseColor;
    return std::nullopt;
}

const std::string* MeshRenderer::ResolveTexture(MaterialProperty property) const {
    if (const std::string* own = _material.GetTexture(property)) return own;
    return Shared ? Shared->GetTexture(property) : nullptr;
}

std::optional<Vector2> MeshRenderer::ResolveVector(MaterialProperty property) const {
    if (auto own = _material.GetVector(property)) return own;
    return Shared ? Shared->GetVector(property) : std::nullopt;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BLEND_SHAPES) {
        Log::Warning("blend shape " + std::to_string(index) + " does not exist; the weight is ignored",
                     GetGameObject().Name());
        return;
    }
    // A weight of 140 is stored as 100, and NaN or infinity as 0, so what is kept is always finite
    // and in range.
    _blendShapeWeights[static_cast<size_t>(index)] =
        Mathf::IsFinite(weight) ? Mathf::Clamp(weight, 0.0f, 100.0f) : 0.0f;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    // Unlike the setter, an index out of range reads quietly as 0.
    return index >= 0 && index < BLEND_SHAPES ? _blendShapeWeights[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace halvorn
