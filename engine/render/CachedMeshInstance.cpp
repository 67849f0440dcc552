/*
 * Keeps one renderer's model matrix, colours, texture transform, bounds and look id, and rebuilds
 * them only when an input has changed. Refresh compares the renderer with the recorded sources; on
 * a difference Take records the new ones and Make builds everything again from the renderer. An
 * input added to Make has to go into Take and Match as well, or a change to it would go unnoticed.
 */
#include "engine/render/CachedMeshInstance.h"

#include "engine/render/BatchLook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SharedMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace halvorn {

namespace {

// TRS(node) * Translation(offset) * Scale(size), without the two full products: the same sums in the
// same order, less the terms that are zero.
Matrix4 PlacedModel(const Transform& node, Vector3 offset, Vector3 size) {
    Matrix4 model = Matrix4::TRS(node.Position(), node.Rotation(), node.LossyScale());
    // The offset must be applied before the columns are scaled, as size must not stretch it. With
    // node x 10, scale 2, offset 1 and size 3, x becomes 2 * 1 + 10 = 12; scaling first would give
    // 16.
    for (int row = 0; row < 3; ++row)
        model.At(row, 3) = model.At(row, 0) * offset.x + model.At(row, 1) * offset.y +
                           model.At(row, 2) * offset.z + model.At(row, 3);
    const float factors[3] = {size.x, size.y, size.z};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) model.At(row, column) *= factors[column];
    }
    return model;
}

}  // namespace

bool CachedMeshInstance::Sources::Match(const MeshRenderer& renderer) const {
    // Node is null until the first Take, so a new cache never matches; that test comes first
    // because the next one reads through the pointer.
    if (!Node || Node->PoseVersion() != Pose || renderer.Material().Version() != Material ||
        renderer.BaseColor != BaseColor || renderer.Size != Size || renderer.Offset != Offset ||
        renderer.GetBlendShapeWeight(0) != BlendShape || renderer.CastShadows != CastShadows ||
        renderer.Shared != Shared || renderer.Mesh != Mesh)
        return false;
    // The pointers are equal by now, but a shared material can be edited in place, so its contents
    // are compared too.
    return !Shared ||
           (Shared->Properties.Version() == SharedProperties && Shared->BaseColor == SharedBaseColor &&
            Shared->EmissionColor == SharedEmission && Shared->Tiling == SharedTiling &&
            Shared->BaseMap == SharedBaseMap && Shared->AlphaMap == SharedAlphaMap);
}

void CachedMeshInstance::Sources::Take(const MeshRenderer& renderer) {
    Node = &renderer.GetTransform();
    Pose = Node->PoseVersion();
    Material = renderer.Material().Version();
    Mesh = renderer.Mesh;
    BaseColor = renderer.BaseColor;
    Size = renderer.Size;
    Offset = renderer.Offset;
    BlendShape = renderer.GetBlendShapeWeight(0);
    CastShadows = renderer.CastShadows;
    Shared = renderer.Shared;
    // The shared copies below may then keep old values, which Match ignores while Shared is null.
    if (!Shared) return;
    SharedProperties = Shared->Properties.Version();
    SharedBaseColor = Shared->BaseColor;
    SharedEmission = Shared->EmissionColor;
    SharedTiling = Shared->Tiling;
    SharedBaseMap = Shared->BaseMap;
    SharedAlphaMap = Shared->AlphaMap;
}

void CachedMeshInstance::Prefetch(const MeshRenderer& renderer) const {
    // Every line of the renderer from its mesh on, which is what Match reads of it, spread over a few.
    constexpr size_t LINE = 64;
    const char* const end = reinterpret_cast<const char*>(&renderer) + sizeof(MeshRenderer);
    for (const char* line = reinterpret_cast<const char*>(&renderer.Mesh); line < end; line += LINE)
        __builtin_prefetch(line);
    // Null before the first Take, which is fine: a prefetch is a hint and does not fault.
    __builtin_prefetch(_sources.Node);
}

void CachedMeshInstance::Refresh(const MeshRenderer& renderer, RenderScene& scene) {
    if (_sources.Match(renderer)) return;
    _sources.Take(renderer);
    Make(renderer, scene);
}

void CachedMeshInstance::Make(const MeshRenderer& renderer, RenderScene& scene) {
    const MaterialProperties& material = renderer.Material();
    RenderInstance& instance = _instance;
    // Starts from defaults, so the texture transform of an earlier material does not survive into
    // the untextured path, which never sets it.
    instance = RenderInstance();
    instance.Model = PlacedModel(renderer.GetTransform(), renderer.Offset, renderer.Size);
    // Renderer weights are percentages and the shader takes 0..1, so 25 becomes 0.25.
    instance.BlendShape = renderer.GetBlendShapeWeight(0) / 100.0f;
    const std::string* baseMap = nullptr;
    const std::string* alphaMap = nullptr;
    // Most renderers have no material, their own or shared: their look is their colour, untextured.
    if (material.Empty() && !renderer.Shared) {
        instance.Tint = renderer.BaseColor;
        instance.Emission = Color::Black();
    } else {
        instance.Tint = renderer.ResolveColor(MaterialProperty::BaseColor).value_or(renderer.BaseColor);
        instance.Emission = renderer.ResolveColor(MaterialProperty::EmissionColor).value_or(Color::Black());
        const Vector2 tiling = renderer.ResolveVector(MaterialProperty::BaseTiling).value_or(Vector2::One());
        const Vector2 scale = material.GetTextureScale(MaterialProperty::BaseMap).value_or(Vector2::One());
        const Vector2 offset = material.GetTextureOffset(MaterialProperty::BaseMap).value_or(Vector2::Zero());
        // Scale and tiling multiply, so 2 and 3 give 6, while the offset is passed on without
        // tiling.
        instance.UvTransform[0] = scale.x * tiling.x;
        instance.UvTransform[1] = scale.y * tiling.y;
        instance.UvTransform[2] = offset.x;
        instance.UvTransform[3] = offset.y;
        baseMap = renderer.ResolveTexture(MaterialProperty::BaseMap);
        alphaMap = renderer.ResolveTexture(MaterialProperty::AlphaMap);
    }
    _bounds = InstanceBounds(instance);
    // Null and an empty name both mean no alpha map.
    const bool hasAlphaMap = alphaMap && !alphaMap->empty();
    BatchLook look;
    look.Shape = scene.ShapeOf(renderer.Mesh, renderer.GetGameObject().Name());
    // An alpha map makes the look transparent even at full tint alpha. Decided before the shadow
    // flag, which depends on it.
    look.Transparent = instance.Tint.a < OPAQUE_ALPHA || hasAlphaMap;
    // A plane is the ground things stand on: its own shadow would only fill the map.
    look.CastShadows = renderer.CastShadows && !look.Transparent && look.Shape != MeshShapes::Shape::Plane;
    if (baseMap) look.BaseMap = *baseMap;
    if (hasAlphaMap) look.AlphaMap = *alphaMap;
    _look = scene.LookId(look);
}

}  // namespace halvorn
