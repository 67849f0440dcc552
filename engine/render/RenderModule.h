#pragma once

#include "engine/scene/WorldModule.h"

namespace halvorn {

class Renderer;
class RenderWindow;
class World;
struct UiDrawList;

// Puts the renderer into the world's frame at its place (after the late update, before deferred
// destroys), drawing into the window's framebuffer. Presenting the frame stays with the caller, so a
// screenshot can be taken between the world's tick and the swap. Gives the world its render scene.
class RenderModule : public WorldModule {
public:
    RenderModule(World& world, Renderer& renderer, RenderWindow& window);

    // The interface drawn over the scene each frame; null for none. It must outlive its use here.
    void SetInterface(const UiDrawList* interface) { _interface = interface; }

    void Render() override;

private:
    World* _world;
    Renderer* _renderer;
    RenderWindow* _window;
    const UiDrawList* _interface = nullptr;
};

}  // namespace halvorn
