/*
 * Gives the world its render scene on construction, then draws that world at the window's current
 * size, read anew on each Render.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/RenderScene.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"

namespace halvorn {

RenderModule::RenderModule(World& world, Renderer& renderer, RenderWindow& window)
    : _world(&world), _renderer(&renderer), _window(&window) {
    RenderScene::Install(world);
}

void RenderModule::Render() {
    _renderer->Render(*_world, _window->Width(), _window->Height(), _interface);
}

}  // namespace halvorn
