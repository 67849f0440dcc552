/*
 * Binds each render component type to the name it is registered under, in one call on the given
 * registry.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/SharedMaterial.h"
#include "engine/render/TrailRenderer.h"

namespace halvorn {

void RegisterRenderTypes(TypeRegistry& registry) {
    // The registered name is not always the class name: SharedMaterial goes by "Material", so
    // looking it up by its class name would not match this entry.
    registry.Register<SharedMaterial>("Material");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<DirectionalLight>("DirectionalLight");
    registry.Register<RenderEnvironment>("RenderEnvironment");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<CharacterPose>("CharacterPose");
}

}  // namespace halvorn
