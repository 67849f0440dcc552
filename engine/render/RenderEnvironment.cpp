/*
 * Keeps an environment listed in the render scene just while it is enabled, through its render
 * slot, and exposes its sky, ambient and shadow settings to reflection.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"

namespace halvorn {

void RenderEnvironment::OnEnable() {
    _renderSlot.Join(*this);
}

void RenderEnvironment::OnDisable() {
    _renderSlot.Leave();
}

void RenderEnvironment::Reflect(TypeBuilder<RenderEnvironment>& builder) {
    builder.Field("SkyColor", &RenderEnvironment::SkyColor)
        .Field("AmbientColor", &RenderEnvironment::AmbientColor)
        .Field("ShadowDistance", &RenderEnvironment::ShadowDistance);
}

}  // namespace halvorn
