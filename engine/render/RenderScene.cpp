/*
 * Keeps a world's live render components in one list per type, so that drawing a frame need not
 * search the world. Making the scene fills the lists from one search; after that each component's
 * slot adds and removes it. The sun and the environment are picked from those lists by scene
 * order, and the main camera comes from the world's live cameras.
 */
#include "engine/render/RenderScene.h"

#include "engine/camera/LiveCameras.h"
#include "engine/camera/SceneOrder.h"
#include "engine/core/Log.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

namespace halvorn {

RenderScene::RenderScene(World& world) : _cameras(&LiveCameras::Install(world)) {
    JoinLive<MeshRenderer>(world);
    JoinLive<ParticleSystem>(world);
    JoinLive<LineRenderer>(world);
    JoinLive<TrailRenderer>(world);
    JoinLive<DirectionalLight>(world);
    JoinLive<RenderEnvironment>(world);
}

template <class T>
void RenderScene::JoinLive(World& world) {
    for (T* component : world.FindObjectsOfType<T>()) {
        // Components that are not live now are left out: their slot joins them when they are
        // enabled.
        if (component->IsActiveAndEnabled())
            std::get<RenderList<T>>(_lists).Add(*component, component->_renderSlot);
    }
}

RenderScene* RenderScene::Of(const World& world) {
    return world.FindModule<RenderScene>();
}

RenderScene& RenderScene::Install(World& world) {
    if (RenderScene* scene = Of(world)) return *scene;
    return world.AddModule<RenderScene>(world);
}

const RenderEnvironment* RenderScene::Environment() {
    return FirstInSceneOrder(Live<RenderEnvironment>());
}

const DirectionalLight* RenderScene::Sun() {
    return FirstInSceneOrder(Live<DirectionalLight>());
}

Camera* RenderScene::MainCamera() const {
    return _cameras->Main();
}

// The id is the look's index in _looks, so entries must not be removed or moved: the third
// distinct look gets 2 and keeps it.
uint32_t RenderScene::LookId(const BatchLook& look) {
    for (size_t i = 0; i < _looks.size(); ++i) {
        if (_looks[i] == look) return static_cast<uint32_t>(i);
    }
    _looks.push_back(look);
    return static_cast<uint32_t>(_looks.size() - 1);
}

MeshShapes::Shape RenderScene::ShapeOf(const std::string& name, const std::string& owner) {
    if (const auto shape = MeshShapes::Find(name)) return *shape;
    // insert gives true just for a name not yet in the set, which keeps a repeated lookup from
    // logging again.
    if (_reportedMeshes.insert(name).second)
        Log::Warning("unknown mesh \"" + name + "\" is drawn as a box", owner);
    return MeshShapes::Shape::Box;
}

}  // namespace halvorn
