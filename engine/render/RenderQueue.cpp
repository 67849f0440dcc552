#include "engine/render/RenderQueue.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/BlendShape.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

const std::string NO_TEXTURE;
constexpr float OPAQUE = 0.999f;

enum Reach : uint8_t { NONE = 0, CASTS = 1, SEEN = 2 };

Vector3 Column(const Matrix4& m, int column) {
    return {m.At(0, column), m.At(1, column), m.At(2, column)};
}

bool Touches(const ViewFrustum& frustum, const InstanceBox& box) {
    return frustum.Touches(box.Center, box.Half[0], box.Half[1], box.Half[2]);
}

// TRS(node) * Translation(offset) * Scale(size), without the two full products: the same sums in the
// same order, less the terms that are zero.
Matrix4 PlacedModel(const Transform& node, Vector3 offset, Vector3 size) {
    Matrix4 model = Matrix4::TRS(node.Position(), node.Rotation(), node.LossyScale());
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

InstanceBox::InstanceBox(const RenderInstance& instance) {
    const float pulled = instance.BlendShape * BLEND_SHAPE_DEPTH;
    Center = instance.Model.MultiplyPoint({0, 0, -pulled * 0.5f});
    Half = {Column(instance.Model, 0) * 0.5f, Column(instance.Model, 1) * 0.5f,
            Column(instance.Model, 2) * (0.5f + pulled * 0.5f)};
}

Vector3 InstanceBox::Corner(int index) const {
    Vector3 corner = Center;
    for (int axis = 0; axis < 3; ++axis)
        corner += Half[static_cast<size_t>(axis)] * ((index >> axis) & 1 ? 1.0f : -1.0f);
    return corner;
}

size_t RenderQueue::InstanceCount() const {
    size_t count = 0;
    for (const RenderBatch& batch : _batches) count += batch.Instances.size();
    return count;
}

RenderBatch& RenderQueue::BatchFor(MeshShapes::Shape shape, const std::string& baseMap,
                                   const std::string& alphaMap, bool transparent, bool castShadows) {
    for (RenderBatch& batch : _batches) {
        if (batch.Shape == shape && batch.Transparent == transparent && batch.CastShadows == castShadows &&
            batch.BaseMap == baseMap && batch.AlphaMap == alphaMap)
            return batch;
    }
    RenderBatch& batch = _batches.emplace_back();
    batch.Shape = shape;
    batch.BaseMap = baseMap;
    batch.AlphaMap = alphaMap;
    batch.Transparent = transparent;
    batch.CastShadows = castShadows;
    return batch;
}

MeshShapes::Shape RenderQueue::ShapeOf(const std::string& name, const std::string& owner) {
    if (const auto shape = MeshShapes::Find(name)) return *shape;
    if (_reportedMeshes.insert(name).second)
        Log::Warning("unknown mesh \"" + name + "\" is drawn as a box", owner);
    return MeshShapes::Shape::Box;
}

void RenderQueue::AddMeshRenderer(const MeshRenderer& renderer) {
    const MaterialProperties& material = renderer.Material();
    RenderInstance instance;
    instance.Model = PlacedModel(renderer.GetTransform(), renderer.Offset, renderer.Size);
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
        instance.UvTransform[0] = scale.x * tiling.x;
        instance.UvTransform[1] = scale.y * tiling.y;
        instance.UvTransform[2] = offset.x;
        instance.UvTransform[3] = offset.y;
        baseMap = renderer.ResolveTexture(MaterialProperty::BaseMap);
        alphaMap = renderer.ResolveTexture(MaterialProperty::AlphaMap);
    }
    const bool hasAlphaMap = alphaMap && !alphaMap->empty();
    const bool transparent = instance.Tint.a < OPAQUE || hasAlphaMap;
    const MeshShapes::Shape shape = ShapeOf(renderer.Mesh, renderer.GetGameObject().Name());
    // A plane is the ground things stand on: its own shadow would only fill the map.
    const bool castShadows = renderer.CastShadows && !transparent && shape != MeshShapes::Shape::Plane;
    BatchFor(shape, baseMap ? *baseMap : NO_TEXTURE, hasAlphaMap ? *alphaMap : NO_TEXTURE, transparent,
             castShadows)
        .Instances.push_back(instance);
}

void RenderQueue::AddBar(Vector3 from, Vector3 to, float width, Color tint) {
    const Vector3 along = to - from;
    const float length = along.Length();
    if (length <= 1e-5f || width <= 0.0f) return;
    RenderInstance instance;
    instance.Model =
        Matrix4::TRS((from + to) * 0.5f, Quaternion::LookRotation(along), {width, width, length});
    instance.Tint = tint;
    BatchFor(MeshShapes::Shape::Box, NO_TEXTURE, NO_TEXTURE, tint.a < OPAQUE, false)
        .Instances.push_back(instance);
}

void RenderQueue::Cull(const ViewFrustum& view, const ViewFrustum* shadows, Vector3 travel) {
    // Nothing seen lies below the lowest corner of what is seen: shadows need reach no further down.
    float floor = 1e30f;
    _reach.clear();
    _boxes.clear();
    for (const RenderBatch& batch : _batches) {
        for (const RenderInstance& instance : batch.Instances) {
            const InstanceBox& box = _boxes.emplace_back(instance);
            const bool seen = Touches(view, box);
            if (seen) {
                const float below =
                    std::fabs(box.Half[0].y) + std::fabs(box.Half[1].y) + std::fabs(box.Half[2].y);
                floor = Mathf::Min(floor, box.Center.y - below);
            }
            _reach.push_back(seen ? SEEN : NONE);
        }
    }
    size_t at = 0;
    for (RenderBatch& batch : _batches) {
        uint8_t* reaches = _reach.data() + at;
        const InstanceBox* boxes = _boxes.data() + at;
        at += batch.Instances.size();
        if (!batch.CastShadows || shadows == nullptr) continue;
        for (size_t i = 0; i < batch.Instances.size(); ++i) {
            const InstanceBox& box = boxes[i];
            if (!Touches(*shadows, box)) continue;
            // The space its shadow can darken: the box slid along the light down to the floor.
            std::array<Vector3, 16> swept;
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 point = box.Corner(corner);
                const float down = travel.y < -1e-3f ? Mathf::Max(point.y - floor, 0.0f) / -travel.y : 1e4f;
                swept[static_cast<size_t>(corner) * 2] = point;
                swept[static_cast<size_t>(corner) * 2 + 1] = point + travel * down;
            }
            if (view.TouchesHull(swept)) reaches[i] |= CASTS;
        }
    }
    at = 0;
    for (RenderBatch& batch : _batches) {
        const uint8_t* reaches = _reach.data() + at;
        at += batch.Instances.size();
        _kept.clear();
        const auto keep = [&](uint8_t group) {
            for (size_t i = 0; i < batch.Instances.size(); ++i) {
                if (reaches[i] == group) _kept.push_back(batch.Instances[i]);
            }
            return _kept.size();
        };
        batch.SeenFirst = keep(CASTS);
        batch.CastCount = keep(CASTS | SEEN);
        keep(SEEN);
        batch.Instances.assign(_kept.begin(), _kept.end());
    }
}

void RenderQueue::Collect(World& world) {
    Collect(RenderScene::Install(world));
}

void RenderQueue::Collect(RenderScene& scene) {
    for (RenderBatch& batch : _batches) batch.Instances.clear();

    for (const MeshRenderer* renderer : scene.Live<MeshRenderer>()) AddMeshRenderer(*renderer);
    for (const ParticleSystem* system : scene.Live<ParticleSystem>()) {
        if (system->Particles().empty()) continue;
        const MeshShapes::Shape shape = ShapeOf(system->Mesh, system->GetGameObject().Name());
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            RenderInstance instance;
            const float size = system->SizeAt(particle);
            instance.Model = Matrix4::TRS(particle.Position, Quaternion::Identity(), {size, size, size});
            instance.Tint = system->ColorAt(particle);
            BatchFor(shape, NO_TEXTURE, NO_TEXTURE, instance.Tint.a < OPAQUE, false)
                .Instances.push_back(instance);
        }
    }
    for (const LineRenderer* line : scene.Live<LineRenderer>()) {
        for (int i = 1; i < line->PositionCount(); ++i)
            AddBar(line->WorldPosition(i - 1), line->WorldPosition(i), line->Width, line->LineColor);
    }
    for (const TrailRenderer* trail : scene.Live<TrailRenderer>()) {
        const auto& points = trail->Points();
        for (size_t i = 1; i < points.size(); ++i) {
            // Thinner as it fades, so the streak tapers to its tail.
            const float youth =
                trail->Time > 0.0f ? 1.0f - Mathf::Clamp01(points[i - 1].Age / trail->Time) : 0.0f;
            AddBar(points[i - 1].Position, points[i].Position, trail->Width * youth,
                   trail->ColorAt(points[i - 1]));
        }
    }
    for (RenderBatch& batch : _batches) {
        batch.SeenFirst = 0;
        batch.CastCount = batch.CastShadows ? batch.Instances.size() : 0;
    }
}

}  // namespace halvorn
