#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/BatchLook.h"
#include "engine/render/CachedMeshInstance.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderList.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class Camera;
class DirectionalLight;
class LineRenderer;
class LiveCameras;
class MeshRenderer;
class ParticleSystem;
class RenderEnvironment;
class TrailRenderer;
class World;

template <>
struct RenderCacheOf<MeshRenderer> {
    using Type = CachedMeshInstance;
};

// What a world shows, kept as it changes rather than searched for each frame: its mesh renderers,
// particles, lines, trails, lights and environments, each in the order they went live (the scene's own
// order for those already live when it is made), and its cameras. Needs no GL, so a world can keep one
// without a window.
class RenderScene : public WorldModule {
public:
    explicit RenderScene(World& world);

    static RenderScene* Of(const World& world);
    // Adds one (with the world's live cameras) to a world that has none. Only between module passes
    // (set-up, or a module being made): a module added inside the world's pass over its modules would
    // upset that pass. The modules that draw a world call it when they are made.
    static RenderScene& Install(World& world);

    template <class T>
    std::span<T* const> Live() {
        return std::get<RenderList<T>>(_lists).Items();
    }
    // What is kept for each of Live<T>(), in the same order.
    template <class T>
    std::span<typename RenderCacheOf<T>::Type> Cached() {
        return std::get<RenderList<T>>(_lists).Caches();
    }
    // The first live one in scene order, as a search of the scene would find it; null for none.
    const RenderEnvironment* Environment();
    const DirectionalLight* Sun();
    Camera* MainCamera() const;

    // Every look its renderers have had, by a number that stays its own while the scene lasts: a
    // queue tells looks apart without comparing their names.
    uint32_t LookId(const BatchLook& look);
    const BatchLook& Look(uint32_t id) const { return _looks[id]; }
    // A mesh by its name; an unknown one is reported once and drawn as a box.
    MeshShapes::Shape ShapeOf(const std::string& name, const std::string& owner);

private:
    template <class T>
    friend void RenderSlot::Join(T& component);
    template <class T>
    void JoinLive(World& world);

    LiveCameras* _cameras;
    std::tuple<RenderList<MeshRenderer>, RenderList<ParticleSystem>, RenderList<LineRenderer>,
               RenderList<TrailRenderer>, RenderList<DirectionalLight>, RenderList<RenderEnvironment>>
        _lists;
    std::vector<BatchLook> _looks;
    std::set<std::string> _reportedMeshes;
};

template <class T>
void RenderSlot::Join(T& component) {
    if (RenderScene* scene = RenderScene::Of(component.GetWorld()))
        std::get<RenderList<T>>(scene->_lists).Add(component, *this);
}

}  // namespace halvorn
