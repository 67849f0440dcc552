#pragma once

#include <vector>

#include "engine/scene/WorldModule.h"

namespace halvorn {

class Camera;
class World;

// The cameras of a world that are enabled on active objects, so that finding the main one searches no
// scene. The render scene adds it; the cameras already live join when it is made, later ones as they
// are enabled.
class LiveCameras : public WorldModule {
public:
    explicit LiveCameras(World& world);

    static LiveCameras* Of(const World& world);
    // Adds one to a world that has none. Only between module passes (set-up, or a module being made):
    // a module added inside the world's pass over its modules would upset that pass.
    static LiveCameras& Install(World& world);

    // A world has a camera or two, so a plain list is quick to search and keeps its order.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    // The first in scene order, as a search of the scene would find it.
    Camera* Main() const;

private:
    std::vector<Camera*> _cameras;
};

}  // namespace halvorn
