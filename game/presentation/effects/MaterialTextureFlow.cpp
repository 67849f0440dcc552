/*
 * Scrolls a mesh renderer's texture by shifting its offset a little at each update. OnCreate looks
 * the renderer up once, and OnUpdate advances an offset kept in the component, then writes it to
 * the renderer's material.
 */
#include "game/presentation/effects/MaterialTextureFlow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void MaterialTextureFlow::Reflect(TypeBuilder<MaterialTextureFlow>& builder) {
    builder.Field("FlowSpeed", &MaterialTextureFlow::FlowSpeed)
        .Field("FlowDirection", &MaterialTextureFlow::FlowDirection)
        .Field("MaterialIndex", &MaterialTextureFlow::MaterialIndex);
}

void MaterialTextureFlow::OnCreate() {
    if (auto* mesh = GetGameObject().GetComponent<MeshRenderer>()) _mesh = mesh->Handle<MeshRenderer>();
}

void MaterialTextureFlow::OnUpdate() {
    MeshRenderer* mesh = _mesh.Get();
    if (mesh == nullptr || MaterialIndex != 0) return;
    // FlowDirection is not normalised, so its length multiplies the speed. At FlowSpeed 2,
    // direction {1, 0} and a 0.1 second frame, x gains 0.2: 0.9 becomes 1.1, then wraps to 0.1.
    _offset = _offset + FlowDirection * (FlowSpeed * GetWorld().GetTime().DeltaTime());
    // Whole turns are dropped, so a long run keeps the offset's precision.
    _offset = {Mathf::Repeat(_offset.x, 1.0f), Mathf::Repeat(_offset.y, 1.0f)};
    mesh->Material().SetTextureOffset("_BaseMap", _offset);
}

}  // namespace halvorn
