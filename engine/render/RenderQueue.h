#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshShapes.h"

namespace halvorn {

class World;
class MeshRenderer;
class ViewFrustum;

// One drawn copy of a mesh, laid out as the shaders read it per instance.
struct RenderInstance {
    Matrix4 Model;
    Color Tint;
    Color Emission;
    float UvTransform[4] = {1, 1, 0, 0};  // scale x, y; offset x, y
    float BlendShape = 0.0f;              // 0..1
    float Padding[3] = {};
};

// Instances that share a mesh and a material look, drawn with one call.
struct RenderBatch {
    MeshShapes::Shape Shape = MeshShapes::Shape::Box;
    std::string BaseMap;   // texture name; empty for none
    std::string AlphaMap;  // texture name; empty for none
    bool Transparent = false;
    bool CastShadows = true;
    std::vector<RenderInstance> Instances;
    // Once culled, Instances run [casting only | casting and seen | seen only]: the shadow pass draws
    // the first CastCount of them, the view the ones from SeenFirst on. Collect alone sees everything.
    size_t SeenFirst = 0;
    size_t CastCount = 0;

    size_t SeenCount() const { return Instances.size() - SeenFirst; }
};

// What a world shows this frame, gathered without touching GL: every active mesh renderer, particle,
// line and trail segment, grouped into batches. Kept from frame to frame so that its lists stop
// allocating once the scene has been seen.
class RenderQueue {
public:
    void Collect(World& world);
    // Leaves out what neither the camera's view nor the light's shadow box (null: no shadows drawn)
    // can show, so that no vertex of it reaches the driver.
    void Cull(const ViewFrustum& view, const ViewFrustum* shadows);
    const std::vector<RenderBatch>& Batches() const { return _batches; }
    size_t InstanceCount() const;

private:
    RenderBatch& BatchFor(MeshShapes::Shape shape, const std::string& baseMap, const std::string& alphaMap,
                          bool transparent, bool castShadows);
    MeshShapes::Shape ShapeOf(const std::string& name, const std::string& owner);
    void AddMeshRenderer(const MeshRenderer& renderer);
    void AddBar(Vector3 from, Vector3 to, float width, Color tint);

    std::vector<RenderBatch> _batches;
    std::set<std::string> _reportedMeshes;
    std::vector<RenderInstance> _kept;
    std::vector<uint8_t> _reach;
};

}  // namespace halvorn
