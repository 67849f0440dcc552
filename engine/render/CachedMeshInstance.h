#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderInstance.h"

namespace halvorn {

class MeshRenderer;
class RenderScene;
class SharedMaterial;
class Transform;

// A mesh renderer's instance, bounds and look as last drawn, kept with what they were made from, so
// that a frame makes them again only for the renderers that moved or changed.
class CachedMeshInstance {
public:
    // Makes them again when anything they are made from differs from last time. The scene keeps the
    // looks.
    void Refresh(const MeshRenderer& renderer, RenderScene& scene);

    // Asks for what Refresh reads first, ahead of it.
    void Prefetch(const MeshRenderer& renderer) const;

    const RenderInstance& Instance() const { return _instance; }
    const InstanceBounds& Bounds() const { return _bounds; }
    uint32_t Look() const { return _look; }  // in the scene's looks

private:
    // Everything of the renderer, its node and its materials that the instance is made from; the
    // node's and the materials' values by their change counts.
    struct Sources {
        bool Match(const MeshRenderer& renderer) const;
        void Take(const MeshRenderer& renderer);

        const Transform* Node = nullptr;  // null until taken
        uint32_t Pose = 0;
        uint32_t Material = 0;
        std::string Mesh;
        Color BaseColor;
        Vector3 Size;
        Vector3 Offset;
        float BlendShape = 0.0f;
        bool CastShadows = false;
        const SharedMaterial* Shared = nullptr;
        // Of Shared, when there is one.
        uint32_t SharedProperties = 0;
        Color SharedBaseColor;
        Color SharedEmission;
        Vector2 SharedTiling;
        std::string SharedBaseMap;
        std::string SharedAlphaMap;
    };

    void Make(const MeshRenderer& renderer, RenderScene& scene);

    Sources _sources;
    RenderInstance _instance;
    InstanceBounds _bounds{_instance};
    uint32_t _look = 0;
};

}  // namespace halvorn
