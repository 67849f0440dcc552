/*
 * Keeps a directional light joined to its render slot from enable to disable, and registers its
 * settings under their field names, where LightColor goes by the name "Color".
 */
#include "engine/render/DirectionalLight.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"

namespace halvorn {

void DirectionalLight::OnEnable() {
    _renderSlot.Join(*this);
}

void DirectionalLight::OnDisable() {
    _renderSlot.Leave();
}

void DirectionalLight::Reflect(TypeBuilder<DirectionalLight>& builder) {
    builder.Field("Color", &DirectionalLight::LightColor)
        .Field("Intensity", &DirectionalLight::Intensity)
        .Field("Shadows", &DirectionalLight::Shadows)
        .Field("ShadowStrength", &DirectionalLight::ShadowStrength);
}

}  // namespace halvorn
