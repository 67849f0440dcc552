#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/BatchLook.h"
#include "engine/render/RenderInstance.h"
#include "engine/render/ViewFrustum.h"

namespace halvorn {

class World;
class RenderScene;

// Instances that share a mesh and a material look, drawn with one call.
struct RenderBatch : BatchLook {
    std::vector<RenderInstance> Instances;
    // Once culled, Instances run [casting only | casting and seen | seen only]: the shadow pass draws
    // the first CastCount of them, the view the ones from SeenFirst on. Collect alone sees everything.
    size_t SeenFirst = 0;
    size_t CastCount = 0;

    size_t SeenCount() const { return Instances.size() - SeenFirst; }
};

// What a world shows this frame, gathered without touching GL: every live mesh renderer, particle,
// line and trail segment of its render scene, grouped into batches, in the order the scene keeps them.
// Kept from frame to frame so that its lists stop allocating once the scene has been seen.
class RenderQueue {
public:
    void Collect(RenderScene& scene);
    // The world's render scene, added first when it has none (so only between frames then).
    void Collect(World& world);
    // Leaves out what the camera's view cannot show and what casts no shadow into it: outside the
    // light's shadow box (null: no shadows drawn), or with its shadow (along `travel`) nowhere near
    // what is seen. So no vertex of it reaches the driver.
    void Cull(const ViewFrustum& view, const ViewFrustum* shadows, Vector3 travel);
    const std::vector<RenderBatch>& Batches() const { return _batches; }
    size_t InstanceCount() const;

private:
    // The batch of a look, made when there is none; batches stay, so they keep the order in which
    // their looks were first drawn.
    size_t BatchFor(const BatchLook& look);
    // The same by the scene's number for it, without comparing names more than once a frame.
    size_t BatchOfLook(uint32_t look, const RenderScene& scene);
    void Add(size_t batch, const RenderInstance& instance);
    void AddBar(Vector3 from, Vector3 to, float width, Color tint);
    void BoundAgain();

    struct KnownLook {
        size_t Batch = 0;
        uint32_t Frame = 0;  // when last checked against its batch; 0 for never
    };

    std::vector<RenderBatch> _batches;
    std::vector<std::vector<InstanceBounds>> _bounds;  // of each batch's Instances, while collected
    bool _bounded = false;
    // Each batch's instances in their culled order, swapped in for them.
    std::vector<std::vector<RenderInstance>> _culled;
    std::vector<KnownLook> _looks;
    uint32_t _frame = 0;
    std::vector<uint8_t> _reach;
    // The balls about all batches' instances, in their order, by coordinate, for testing them together.
    struct Balls {
        std::vector<float> X, Y, Z, Margin;
    };
    Balls _balls;
    std::vector<ViewFrustum::Containment> _inView;
    std::vector<ViewFrustum::Containment> _inShadows;
};

}  // namespace halvorn
