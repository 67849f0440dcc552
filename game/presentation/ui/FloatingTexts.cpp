/*
 * Turns a point of the screen or the scene into a place on the canvas and shows a pooled
 * FloatingText there. A scene point becomes pixels through the camera, pixels become a fraction of
 * the screen, and ShowAtViewport multiplies that fraction by the canvas size. Prepare runs before
 * each spawn and looks up just what is missing or gone, so a replaced canvas is picked up by the
 * next text.
 */
#include "game/presentation/ui/FloatingTexts.h"

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/WorldState.h"
#include "game/presentation/ui/FloatingText.h"
#include "game/presentation/ui/MainCanvas.h"

namespace halvorn {

namespace {

// Neither side is ever below 1, because the callers divide by this size.
Vector2 ScreenSize(World& world) {
    const Input& input = world.GetInput();
    return {static_cast<float>(std::max(input.ScreenWidth(), 1)),
            static_cast<float>(std::max(input.ScreenHeight(), 1))};
}

}  // namespace

FloatingTexts& FloatingTexts::Of(World& world) {
    return StateOf<FloatingTexts>(world);
}

bool FloatingTexts::Prepare() {
    if (_textTemplate == nullptr) _textTemplate = _world->Assets().Find<ObjectTemplate>(TEMPLATE);
    if (_mainCanvas.Get() == nullptr) {
        // The layer belongs to the canvas that is gone, so its handle is dropped too and a new
        // layer is made under the next canvas.
        _textsParent = Ref<Transform>();
        const MainCanvas* marker = _world->FirstLiveObjectOfType<MainCanvas>();
        Canvas* canvas = marker != nullptr ? marker->GetComponent<Canvas>() : nullptr;
        if (canvas != nullptr) _mainCanvas = canvas->Handle<Canvas>();
    }
    Canvas* canvas = _mainCanvas.Get();
    if (_textTemplate == nullptr || canvas == nullptr) {
        // The flag is not reset, so later failures just return false, even for another cause. When
        // both are missing, the template is the one named.
        if (!_reportedMissing) {
            EditorDebug::LogError(_textTemplate == nullptr
                                      ? "Floating texts need the template " + std::string(TEMPLATE)
                                      : std::string("Floating texts found no live MainCanvas"));
            _reportedMissing = true;
        }
        return false;
    }
    if (_textsParent.Get() == nullptr) {
        GameObject& layer = _world->CreateObject("FloatingTexts", &canvas->GetTransform());
        layer.AddComponent<RectTransform>().StretchToParent();
        _textsParent = Ref<Transform>(&layer.GetTransform(), layer.GetHandleId());
    }
    return true;
}

void FloatingTexts::ShowFloatingText(Vector2 screenPosition, std::string_view text, Color color) {
    const Vector2 screen = ScreenSize(*_world);
    ShowAtViewport({screenPosition.x / screen.x, screenPosition.y / screen.y}, text, color);
}

void FloatingTexts::ShowFloatingText(Vector3 worldPosition, std::string_view text, Color color) {
    // Looked up on each call, so a change of main camera counts from the next text; without one
    // the text is dropped.
    const Camera* camera = Camera::Main(*_world).Get();
    if (camera == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    ShowFloatingText(Vector2{screen.x, screen.y}, text, color);
}

void FloatingTexts::ShowAtViewport(Vector2 viewport, std::string_view text, Color color) {
    if (!Prepare()) return;
    Canvas& canvas = *_mainCanvas.Get();
    // Pixels divided by the scale factor give canvas units: a screen of 1080 by 1920 with a factor
    // of 2 is a canvas of 540 by 960, and the viewport point 0.5, 0.5 lands at 270, 480.
    const Vector2 canvasSize = ScreenSize(*_world) / canvas.ScreenScaleFactor(ScreenSize(*_world));
    Ref<FloatingText> shown = _world->Pool().Spawn<FloatingText>(*_textTemplate, Vector3::Zero(),
                                                                 Quaternion::Identity(), _textsParent.Get());
    if (FloatingText* floating = shown.Get())
        floating->Show(Vector2::Scale(viewport, canvasSize), text, color);
}

}  // namespace halvorn
