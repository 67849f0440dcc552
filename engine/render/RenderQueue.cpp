/*
 * Turns the live render components into batches of instances that share a look, then cuts them
 * down to what a view and its shadows need. Collect must come first: it empties the batches and
 * refills them from meshes, particles, lines and trails, keeping bounds beside each instance. Cull
 * then tests those bounds, cheap ball first and exact box only in doubt, and regroups each batch
 * so that shadow casters and seen instances are each one unbroken run. _batches, _bounds and
 * _culled share one index, and _bounded says whether the bounds still match the instances.
 */
#include "engine/render/RenderQueue.h"

#include <cmath>
#include <span>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

// Particles, lines and trails: in their colour only, casting no shadow.
BatchLook Untextured(MeshShapes::Shape shape, bool transparent) {
    BatchLook look;
    look.Shape = shape;
    look.Transparent = transparent;
    look.CastShadows = false;
    return look;
}

// Renderers and their nodes lie all over memory: each is asked for this many renderers before it is
// read, so that the reads of a few overlap.
constexpr size_t PREFETCH_AHEAD = 4;

// Bits, so one instance can both cast and be seen. WHOLLY_SEEN is set only together with SEEN and
// serves as a shortcut in the shadow pass.
enum Reach : uint8_t { NONE = 0, CASTS = 1, SEEN = 2, WHOLLY_SEEN = 4 };

bool Touches(const ViewFrustum& frustum, const InstanceBox& box) {
    return frustum.Touches(box.Center, box.Half[0], box.Half[1], box.Half[2]);
}

// The exact test only where the ball about the box leaves it in doubt.
bool Touches(const ViewFrustum& frustum, const InstanceBounds& bounds, ViewFrustum::Containment containment) {
    return containment == ViewFrustum::Containment::Inside ||
           (containment == ViewFrustum::Containment::Partly && Touches(frustum, bounds.Box));
}

// The space a box's shadow can darken: the box slid along the light down to the floor.
ViewFrustum::Points<16> ShadowSpace(const InstanceBox& box, Vector3 travel, float floor) {
    ViewFrustum::Points<16> points;
    for (size_t corner = 0; corner < 8; ++corner) {
        const Vector3 point = box.Corner(static_cast<int>(corner));
        // The distance along the light to the floor: a corner 3 above it with travel.y at -0.5
        // slides 6 units. A corner below the floor doesn't slide, and a light that is level or
        // points up gets a fixed long reach, as it would never arrive.
        const float down = travel.y < -1e-3f ? Mathf::Max(point.y - floor, 0.0f) / -travel.y : 1e4f;
        const Vector3 swept = point + travel * down;
        points.X[corner] = point.x;
        points.Y[corner] = point.y;
        points.Z[corner] = point.z;
        points.X[corner + 8] = swept.x;
        points.Y[corner + 8] = swept.y;
        points.Z[corner + 8] = swept.z;
    }
    return points;
}

// Whether the space a box's shadow can darken may reach inside a view: first for the ball about the
// box, slid as far as any corner slides, then for the box itself where that leaves it in doubt.
bool ShadowReaches(const ViewFrustum& view, const InstanceBounds& bounds, Vector3 travel, float floor) {
    const Vector3 center = bounds.Box.Center;
    // Above the floor, with room for the rounding of each corner's own slide.
    const float above = center.y + bounds.Radius - floor +
                        ViewFrustum::ROUNDING * (std::fabs(center.y) + bounds.Radius + std::fabs(floor));
    // Measured from the top of the ball, so no corner of the box slides farther than this and the
    // swept ball holds the whole shadow space.
    const float farthest = travel.y < -1e-3f ? Mathf::Max(above, 0.0f) / -travel.y : 1e4f;
    // Because the swept ball encloses the shadow space, Outside and Inside are final answers; only
    // Partly pays for the sixteen-point hull.
    switch (view.ContainsSwept(center, center + travel * farthest, bounds.Radius)) {
        case ViewFrustum::Containment::Outside:
            return false;
        case ViewFrustum::Containment::Inside:
            return true;
        case ViewFrustum::Containment::Partly:
            break;
    }
    return view.TouchesHull(ShadowSpace(bounds.Box, travel, floor));
}

}  // namespace

// After Cull this counts just the instances that were kept.
size_t RenderQueue::InstanceCount() const {
    size_t count = 0;
    for (const RenderBatch& batch : _batches) count += batch.Instances.size();
    return count;
}

// Returns an index, not a reference, because adding a batch may move the others in memory. The
// three vectors grow together here to keep their shared index valid.
size_t RenderQueue::BatchFor(const BatchLook& look) {
    for (size_t i = 0; i < _batches.size(); ++i) {
        if (static_cast<const BatchLook&>(_batches[i]) == look) return i;
    }
    static_cast<BatchLook&>(_batches.emplace_back()) = look;
    _bounds.emplace_back();
    _culled.emplace_back();
    return _batches.size() - 1;
}

size_t RenderQueue::BatchOfLook(uint32_t look, const RenderScene& scene) {
    if (look >= _looks.size()) _looks.resize(look + 1);
    KnownLook& known = _looks[look];
    // Checked once a frame: the queue may have drawn another scene, with looks of its own, since.
    if (known.Frame != _frame) {
        const BatchLook& wanted = scene.Look(look);
        // Frame 0 marks an entry that was never resolved, whose Batch means nothing yet. Otherwise
        // last frame's batch is tried first, which saves the search in BatchFor while the look is
        // unchanged.
        if (known.Frame == 0 || !(static_cast<const BatchLook&>(_batches[known.Batch]) == wanted))
            known.Batch = BatchFor(wanted);
        known.Frame = _frame;
    }
    return known.Batch;
}

// Instance and bounds are appended together, so position i means the same thing in both lists.
void RenderQueue::Add(size_t batch, const RenderInstance& instance) {
    _batches[batch].Instances.push_back(instance);
    _bounds[batch].emplace_back(instance);
}

void RenderQueue::AddBar(Vector3 from, Vector3 to, float width, Color tint) {
    const Vector3 along = to - from;
    const float length = along.Length();
    // A bar without length has no direction to look along, and one without width shows nothing.
    if (length <= 1e-5f || width <= 0.0f) return;
    RenderInstance instance;
    // The unit box is stretched along z and centred between the ends: from (0,0,0) to (0,0,4) at
    // width 0.1 it sits at (0,0,2) with scale (0.1, 0.1, 4).
    instance.Model =
        Matrix4::TRS((from + to) * 0.5f, Quaternion::LookRotation(along), {width, width, length});
    instance.Tint = tint;
    Add(BatchFor(Untextured(MeshShapes::Shape::Box, tint.a < OPAQUE_ALPHA)), instance);
}

// Needed when Cull runs again without a Collect between, since the first Cull reorders and drops
// instances and leaves the bounds behind.
void RenderQueue::BoundAgain() {
    for (size_t b = 0; b < _batches.size(); ++b) {
        _bounds[b].clear();
        for (const RenderInstance& instance : _batches[b].Instances) _bounds[b].emplace_back(instance);
    }
    _bounded = true;
}

void RenderQueue::Cull(const ViewFrustum& view, const ViewFrustum* shadows, Vector3 travel) {
    if (!_bounded) BoundAgain();
    // Nothing seen lies below the lowest corner of what is seen: shadows need reach no further down.
    size_t count = 0;
    // The balls of all batches are laid end to end in flat arrays, so the frustum can test them in
    // one call. The later passes walk the batches in the same order, which is how an index finds
    // its instance again.
    for (const std::vector<InstanceBounds>& bounds : _bounds) count += bounds.size();
    _balls.X.resize(count);
    _balls.Y.resize(count);
    _balls.Z.resize(count);
    _balls.Margin.resize(count);
    _inView.resize(count);
    _inShadows.resize(count);
    size_t at = 0;
    for (const std::vector<InstanceBounds>& bounds : _bounds) {
        for (const InstanceBounds& instance : bounds) {
            _balls.X[at] = instance.Box.Center.x;
            _balls.Y[at] = instance.Box.Center.y;
            _balls.Z[at] = instance.Box.Center.z;
            _balls.Margin[at] = instance.Margin;
            ++at;
        }
    }
    view.Contains(_balls.X, _balls.Y, _balls.Z, _balls.Margin, _inView);
    // Starts above everything. If nothing is seen it stays there, and under a light pointing down
    // no corner slides at all.
    float floor = 1e30f;
    _reach.clear();
    at = 0;
    // This pass has to finish before any shadow is tested, as the floor is known only once every
    // instance has been looked at.
    for (const std::vector<InstanceBounds>& bounds : _bounds) {
        for (const InstanceBounds& instance : bounds) {
            const ViewFrustum::Containment containment = _inView[at++];
            const bool seen = Touches(view, instance, containment);
            if (seen) floor = Mathf::Min(floor, instance.Bottom);
            _reach.push_back(containment == ViewFrustum::Containment::Inside ? SEEN | WHOLLY_SEEN
                             : seen                                          ? SEEN
                                                                             : NONE);
        }
    }
    at = 0;
    for (size_t b = 0; b < _batches.size(); ++b) {
        const size_t first = at;
        uint8_t* reaches = _reach.data() + at;
        const size_t n = _bounds[b].size();
        // Moved on before the skip below, so a batch that casts nothing still uses up its share of
        // the flat arrays.
        at += n;
        if (!_batches[b].CastShadows || shadows == nullptr) continue;
        const std::span<ViewFrustum::Containment> inShadows(_inShadows.data() + first, n);
        shadows->Contains(std::span(_balls.X).subspan(first, n), std::span(_balls.Y).subspan(first, n),
                          std::span(_balls.Z).subspan(first, n), std::span(_balls.Margin).subspan(first, n),
                          inShadows);
        for (size_t i = 0; i < n; ++i) {
            const InstanceBounds& bounds = _bounds[b][i];
            if (!Touches(*shadows, bounds, inShadows[i])) continue;
            // Wholly in view, the box itself already reaches what is seen.
            if (reaches[i] & WHOLLY_SEEN) {
                reaches[i] |= CASTS;
                continue;
            }
            // An instance out of view is kept if its shadow may fall into view, so shadows don't
            // vanish when their caster leaves the screen.
            if (ShadowReaches(view, bounds, travel, floor)) reaches[i] |= CASTS;
        }
    }
    at = 0;
    for (size_t b = 0; b < _batches.size(); ++b) {
        RenderBatch& batch = _batches[b];
        const uint8_t* reaches = _reach.data() + at;
        // Has to be read before the swap below changes the batch's size.
        at += batch.Instances.size();
        std::vector<RenderInstance>& culled = _culled[b];
        culled.clear();
        // Appends one group in its existing order and returns the total so far. With 2 that only
        // cast, 3 that do both and 1 only seen, SeenFirst is 2 and CastCount 5 of 6: casters are 0
        // to 4, seen ones 2 to 5. Instances that do neither match no call and drop out.
        const auto keep = [&](uint8_t group) {
            for (size_t i = 0; i < batch.Instances.size(); ++i) {
                if ((reaches[i] & (CASTS | SEEN)) == group) culled.push_back(batch.Instances[i]);
            }
            return culled.size();
        };
        batch.SeenFirst = keep(CASTS);
        batch.CastCount = keep(CASTS | SEEN);
        keep(SEEN);
        // The old list goes to _culled, where its memory is reused by the next Cull.
        batch.Instances.swap(culled);
    }
    // The bounds no longer follow the instances.
    _bounded = false;
}

void RenderQueue::Collect(World& world) {
    Collect(RenderScene::Install(world));
}

void RenderQueue::Collect(RenderScene& scene) {
    // Raised before any look is resolved, which makes every KnownLook entry due for its check in
    // this frame.
    ++_frame;
    for (size_t b = 0; b < _batches.size(); ++b) {
        // Batches are emptied but not removed, so the indices held in _looks stay in range and the
        // memory is reused.
        _batches[b].Instances.clear();
        _bounds[b].clear();
    }

    const std::span<MeshRenderer* const> renderers = scene.Live<MeshRenderer>();
    const std::span<CachedMeshInstance> cached = scene.Cached<MeshRenderer>();
    for (size_t i = 0; i < renderers.size(); ++i) {
        // The bound keeps the last four renderers from prefetching past the end of the list.
        if (i + PREFETCH_AHEAD < renderers.size())
            cached[i + PREFETCH_AHEAD].Prefetch(*renderers[i + PREFETCH_AHEAD]);
        CachedMeshInstance& entry = cached[i];
        // The look, instance and bounds read below come from the cache entry, so it must be
        // brought up to date first.
        entry.Refresh(*renderers[i], scene);
        const size_t batch = BatchOfLook(entry.Look(), scene);
        _batches[batch].Instances.push_back(entry.Instance());
        // The entry already holds its bounds, so they are copied here instead of being worked out
        // again as Add would do.
        _bounds[batch].push_back(entry.Bounds());
    }
    for (const ParticleSystem* system : scene.Live<ParticleSystem>()) {
        if (system->Particles().empty()) continue;
        // Looked up once per system, since its particles all share one mesh.
        const MeshShapes::Shape shape = scene.ShapeOf(system->Mesh, system->GetGameObject().Name());
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            RenderInstance instance;
            const float size = system->SizeAt(particle);
            instance.Model = Matrix4::TRS(particle.Position, Quaternion::Identity(), {size, size, size});
            instance.Tint = system->ColorAt(particle);
            // Chosen per particle by its alpha, so a fading system can have particles in an opaque
            // and a transparent batch at once.
            Add(BatchFor(Untextured(shape, instance.Tint.a < OPAQUE_ALPHA)), instance);
        }
    }
    for (const LineRenderer* line : scene.Live<LineRenderer>()) {
        // Starts at 1 because each bar joins a point to the one before it: four points give three
        // bars, and a single point gives none.
        for (int i = 1; i < line->PositionCount(); ++i)
            AddBar(line->WorldPosition(i - 1), line->WorldPosition(i), line->Width, line->LineColor);
    }
    for (const TrailRenderer* trail : scene.Live<TrailRenderer>()) {
        const auto& points = trail->Points();
        for (size_t i = 1; i < points.size(); ++i) {
            // Thinner as it fades, so the streak tapers to its tail.
            const float youth =
                trail->Time > 0.0f ? 1.0f - Mathf::Clamp01(points[i - 1].Age / trail->Time) : 0.0f;
            // A point aged 0.5 with Time 2 has youth 0.75, so a width of 0.2 becomes 0.15. At full
            // age the width is zero and AddBar skips the segment.
            AddBar(points[i - 1].Position, points[i].Position, trail->Width * youth,
                   trail->ColorAt(points[i - 1]));
        }
    }
    // Until Cull runs, every instance counts as seen and, in a batch that casts shadows, as a
    // caster, so the ranges are valid without culling.
    for (RenderBatch& batch : _batches) {
        batch.SeenFirst = 0;
        batch.CastCount = batch.CastShadows ? batch.Instances.size() : 0;
    }
    _bounded = true;
}

}  // namespace halvorn
