#include "engine/render/DirectionalLight.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void DirectionalLight::Reflect(TypeBuilder<DirectionalLight>& builder) {
    builder.Field("Color", &DirectionalLight::LightColor)
        .Field("Intensity", &DirectionalLight::Intensity)
        .Field("Shadows", &DirectionalLight::Shadows)
        .Field("ShadowStrength", &DirectionalLight::ShadowStrength);
}

}  // namespace halvorn
