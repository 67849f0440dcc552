#pragma once

#include <array>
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
class RenderScene;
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

// The box an instance is drawn inside: its unit cube (every shape fits it) after its model matrix,
// stretched back along z as far as the blend shape draws its middle (BlendShape.h).
struct InstanceBox {
    explicit InstanceBox(const RenderInstance& instance);
    Vector3 Corner(int index) const;  // 0..7

    Vector3 Center;
    std::array<Vector3, 3> Half;  // half its edges, along each of its axes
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
    RenderBatch& BatchFor(MeshShapes::Shape shape, const std::string& baseMap, const std::string& alphaMap,
                          bool transparent, bool castShadows);
    MeshShapes::Shape ShapeOf(const std::string& name, const std::string& owner);
    void AddMeshRenderer(const MeshRenderer& renderer);
    void AddBar(Vector3 from, Vector3 to, float width, Color tint);

    std::vector<RenderBatch> _batches;
    std::set<std::string> _reportedMeshes;
    std::vector<RenderInstance> _kept;
    std::vector<uint8_t> _reach;
    std::vector<InstanceBox> _boxes;
};

}  // namespace halvorn
