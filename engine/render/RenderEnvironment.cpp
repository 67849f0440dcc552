#include "engine/render/RenderEnvironment.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RenderEnvironment::Reflect(TypeBuilder<RenderEnvironment>& builder) {
    builder.Field("SkyColor", &RenderEnvironment::SkyColor)
        .Field("AmbientColor", &RenderEnvironment::AmbientColor)
        .Field("ShadowDistance", &RenderEnvironment::ShadowDistance);
}

}  // namespace halvorn
