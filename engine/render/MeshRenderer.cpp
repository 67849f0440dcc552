#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& builder) {
    builder.Field("Mesh", &MeshRenderer::Mesh)
        .Field("BaseColor", &MeshRenderer::BaseColor)
        .Field("Size", &MeshRenderer::Size)
        .Field("Offset", &MeshRenderer::Offset)
        .Field("CastShadows", &MeshRenderer::CastShadows);
}

void MeshRenderer::SetColor(const std::string& property, Color value) {
    _material.SetColor(property, value);
    if (property == "_BaseColor") BaseColor = value;
}

}  // namespace halvorn
