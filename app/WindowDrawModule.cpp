/*
 * Draws a world into a window, interface and scene together, and times it. The constructor
 * prepares the input's screen size, the interface and the world's render scene; Render then runs
 * once per picture. The draw list is a member that Build fills and the renderer reads, so Build
 * must come first.
 */
#include "app/WindowDrawModule.h"

#include <chrono>

#include "engine/content/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderWindow.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

UiRendererSettings InterfaceSettingsFor(const std::filesystem::path& contentFolder) {
    UiRendererSettings settings;
    settings.ContentFolder = contentFolder.string();
    return settings;
}

}  // namespace

RendererSettings WindowDrawModule::RendererSettingsFor(const std::filesystem::path& contentFolder) {
    return {.TextureRoot = contentFolder / "textures"};
}

WindowDrawModule::WindowDrawModule(World& world, RenderWindow& window, std::unique_ptr<Renderer> renderer,
                                   const ProjectSettings& settings,
                                   const std::filesystem::path& contentFolder)
    : _world(&world),
      _window(&window),
      _renderer(std::move(renderer)),
      _interface(InterfaceSettingsFor(contentFolder)) {
    _interface.SetTextSprites(settings.RichTextSprites);
    // The layout of the first frame, and the joystick before it, already need the real screen.
    _world->GetInput().SetScreenSize(_window->Width(), _window->Height());
    // The render scene is installed on the world here, ahead of the first Render call.
    RenderScene::Install(world);
}

void WindowDrawModule::Render() {
    const auto started = std::chrono::steady_clock::now();
    // The size is read anew for each picture and shared by both steps, so the interface and the
    // scene agree after a resize.
    const int width = _window->Width();
    const int height = _window->Height();
    _interface.Build(*_world, {static_cast<float>(width), static_cast<float>(height)}, _list);
    _renderer->Render(*_world, width, height, &_list);
    // Fractions are kept: 2,500,000 ns become 2.5 ms.
    _lastMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace halvorn
