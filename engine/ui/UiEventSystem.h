#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiLayout.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Button;
class GameObject;
class Slider;

// Sends the primary pointer to the interface. A press that lands on a widget that takes presses (an
// image with RaycastTarget, a label with RaycastTarget, a slider) of a screen canvas belongs to the
// interface: the nearest button or slider on that object or above it gets it, and the joystick never
// sees it; a widget with neither (a full-screen blocker) just swallows it. Any other press is the
// joystick's. A button is pressed when the pointer comes up over the same button it went down on; a
// slider follows the pointer while it is held.
//
// While live it is the world's widget test for Input, which the joystick asks when a press begins,
// whatever the order of the frame; that test lays the screen canvases out once per frame, when first
// asked. One per world.
class UiEventSystem : public Component {
public:
    static void Reflect(TypeBuilder<UiEventSystem>& builder);

    // The topmost widget at the screen point that takes presses, or null.
    GameObject* Raycast(Vector2 pixels);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void RefreshLayout();
    const UiRect* RectOf(const GameObject& object) const;

    UiLayout _layout;
    uint64_t _layoutFrame = UINT64_MAX;
    Ref<Button> _pressedButton;
    Ref<Slider> _draggedSlider;
};

}  // namespace halvorn
