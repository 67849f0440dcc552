#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/scene/WorldModule.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"

namespace halvorn {

class RenderWindow;
class World;
struct ProjectSettings;

// The picture of a world in a window, at the render step of its frame: the interface is laid out into a
// draw list first, after every late update has written its texts and bars, then the scene is drawn with
// that list over it, so a frame shows the interface of the same frame. The renderer lives as long as
// the world does, so the world must go before the window (its GL context).
class WindowDrawModule : public WorldModule {
public:
    // What the renderer of the game's content is made with (made before the game, so that a machine
    // without the GL it needs is known before anything starts).
    static RendererSettings RendererSettingsFor(const std::filesystem::path& contentFolder);

    // The screen of the world's input takes the window's drawable size at once.
    WindowDrawModule(World& world, RenderWindow& window, std::unique_ptr<Renderer> renderer,
                     const ProjectSettings& settings, const std::filesystem::path& contentFolder);

    void Render() override;

    const RenderStats& Stats() const { return _renderer->Stats(); }
    // The interface's layout and the scene's drawing of the last frame, without the GPU finishing.
    double LastMilliseconds() const { return _lastMilliseconds; }
    UiRenderer& Interface() { return _interface; }
    const UiDrawList& InterfaceList() const { return _list; }

private:
    World* _world;
    RenderWindow* _window;
    std::unique_ptr<Renderer> _renderer;
    UiRenderer _interface;
    UiDrawList _list;
    double _lastMilliseconds = 0.0;
};

}  // namespace halvorn
