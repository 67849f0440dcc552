#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class World;

enum class CanvasRenderMode : uint8_t {
    // Over the whole screen, scaled from the reference resolution.
    Screen,
    // Over its object in the scene (prices on areas, rings, health bars), projected by the main camera.
    World,
};

enum class CanvasWorldScaling : uint8_t {
    // A canvas unit is WorldUnitSize metres: the canvas shrinks with distance like the scene does.
    ByDistance,
    // A canvas unit is as many pixels as on a screen canvas, at any distance, so labels stay readable.
    ConstantPixelSize,
};

// The root of a tree of widgets. Its widgets are laid out inside its rectangle: the whole screen for a
// screen canvas, a rectangle of its own RectTransform size around its object's projected position for a
// world canvas. Canvases are drawn world ones first (the farthest first), then screen ones, each group
// by SortOrder and then in the order they were enabled; inside a canvas in hierarchy order. Only screen
// canvases take pointer presses: world ones float over the field where the thumb steers.
class Canvas : public Component {
public:
    CanvasRenderMode RenderMode = CanvasRenderMode::Screen;
    Vector2 ReferenceResolution{1242.0f, 2208.0f};
    // 0 keeps the reference width on screen, 1 the reference height; between, a blend of the two (by
    // logarithm, so that the scale is the same for a screen twice as wide as for one half as high).
    float MatchWidthOrHeight = 0.0f;
    int32_t SortOrder = 0;
    CanvasWorldScaling WorldScaling = CanvasWorldScaling::ByDistance;
    float WorldUnitSize = 0.01f;

    static void Reflect(TypeBuilder<Canvas>& builder);

    // Pixels per canvas unit of a screen canvas on a screen of this size.
    float ScreenScaleFactor(Vector2 screenSize) const;
    // The scale of the last layout pass (pixels per canvas unit at the canvas's own position).
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scale) { _scaleFactor = scale; }

    // The live canvases of a world, in the order they were enabled.
    static void LiveCanvases(const World& world, std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1.0f;
};

}  // namespace halvorn
