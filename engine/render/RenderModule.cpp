#include "engine/render/RenderModule.h"

#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"

namespace halvorn {

void RenderModule::Render() {
    _renderer->Render(*_world, _window->Width(), _window->Height(), _interface);
}

}  // namespace halvorn
