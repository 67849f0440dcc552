#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class Canvas;
class ObjectTemplate;
class Transform;
class World;

// Texts that rise and fade over the interface ("+25" at the wallet, a developer notice), one service
// per world (`FloatingTexts::Of(world)`). On first use it finds the text template, the main camera and
// the main canvas, and lays a layer "FloatingTexts" over the whole canvas that holds the texts, which come
// from the object pool.
class FloatingTexts : public WorldModule {
public:
    static constexpr std::string_view TEMPLATE = "template:ui/FloatingText";

    explicit FloatingTexts(World& world) : _world(&world) {}

    static FloatingTexts& Of(World& world);

    // At a point of the screen, in pixels (y up).
    void ShowFloatingText(Vector2 screenPosition, std::string_view text, Color color);
    // Over a point of the scene, as the main camera sees it.
    void ShowFloatingText(Vector3 worldPosition, std::string_view text, Color color);

private:
    // Whether the template and the canvas are there; the first failure is logged once.
    bool Prepare();
    void ShowAtViewport(Vector2 viewport, std::string_view text, Color color);

    World* _world;
    const ObjectTemplate* _textTemplate = nullptr;
    Ref<Canvas> _mainCanvas;
    Ref<Transform> _textsParent;
    bool _reportedMissing = false;
};

}  // namespace halvorn
