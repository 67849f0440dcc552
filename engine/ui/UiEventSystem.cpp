/*
 * Routes the pointer to buttons and sliders by hit-testing a layout of the screen canvases.
 * OnEnable lends Input a callback into Raycast and OnDisable takes it back, so presses can be
 * tested before OnUpdate has run in a frame. OnUpdate starts a press or a drag when the pointer
 * goes down, keeps the target in a Ref between frames and finishes when the pointer is up.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"

namespace halvorn {

namespace {

// A disabled or non-target component does not end the test; the next kind is tried. A Button does
// not count by itself, so it needs an image, label or slider on its object or below it to be hit.
bool TakesPresses(const GameObject& object) {
    if (const Image* image = object.GetComponent<Image>(); image && image->RaycastTarget && image->Enabled())
        return true;
    if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->Enabled()) return true;
    const RichTextLabel* label = object.GetComponent<RichTextLabel>();
    return label && label->RaycastTarget && label->Enabled();
}

}  // namespace

void UiEventSystem::Reflect(TypeBuilder<UiEventSystem>&) {}

void UiEventSystem::OnEnable() {
    // The callback captures this, so it must not outlive the component; OnDisable replaces it with
    // an empty one.
    GetWorld().GetInput().SetWidgetHitTest([this](Vector2 pixels) { return Raycast(pixels) != nullptr; });
}

void UiEventSystem::OnDisable() {
    GetWorld().GetInput().SetWidgetHitTest({});
    // The press is ended without Press, so disabling the system in the middle of a press does not
    // click the button.
    if (Button* button = _pressedButton.Get()) button->EndPointerPress();
    _pressedButton = {};
    _draggedSlider = {};
}

void UiEventSystem::RefreshLayout() {
    const uint64_t frame = GetWorld().GetTime().FrameCount();
    // Later calls in the same frame reuse the first result, so objects moved in between are hit
    // where they were. The initial UINT64_MAX lets frame 0 through.
    if (frame == _layoutFrame) return;
    _layoutFrame = frame;
    const Input& input = GetWorld().GetInput();
    _layout.Compute(GetWorld(),
                    {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())},
                    false);
}

GameObject* UiEventSystem::Raycast(Vector2 pixels) {
    RefreshLayout();
    const auto& canvases = _layout.Canvases();
    const auto& nodes = _layout.Nodes();
    // Both lists are in draw order, so walking them backwards meets the topmost object first.
    for (size_t c = canvases.size(); c-- > 0;) {
        const UiLayout::CanvasPass& pass = canvases[c];
        if (pass.WorldSpace) continue;
        for (size_t n = pass.FirstNode + pass.NodeCount; n-- > pass.FirstNode;) {
            const UiLayout::Node& node = nodes[n];
            if (node.Rect.Contains(pixels) && TakesPresses(*node.Object)) return node.Object;
        }
    }
    return nullptr;
}

// The pointer leads into the layout's node list and holds only until the next Compute. Null means
// the object was not laid out, for example because it is inactive.
const UiRect* UiEventSystem::RectOf(const GameObject& object) const {
    for (const UiLayout::Node& node : _layout.Nodes()) {
        if (node.Object == &object) return &node.Rect;
    }
    return nullptr;
}

void UiEventSystem::OnUpdate() {
    const Input& input = GetWorld().GetInput();
    const Vector2 pointer = input.PointerPosition();
    if (input.GetPointerButtonDown(0)) {
        if (GameObject* hit = Raycast(pointer)) {
            Button* button = hit->GetComponentInParent<Button>();
            Slider* slider = hit->GetComponentInParent<Slider>();
            // The nearer of the two takes it: a button inside a slider's handle is still a button.
            if (button && slider && slider->GetGameObject().GetTransform().IsChildOf(button->GetTransform()))
                button = nullptr;
            if (button && button->Interactable) {
                button->BeginPointerPress();
                _pressedButton = button->Handle<Button>();
            } else if (slider && !button && slider->Interactable) {
                _draggedSlider = slider->Handle<Slider>();
            }
        }
    }
    // This runs after the press is taken, so the slider jumps to the pointer in the very frame it
    // is grabbed.
    if (Slider* slider = _draggedSlider.Get()) {
        // While a drag goes on, no Raycast need have run this frame, so the layout is brought up
        // to date here.
        RefreshLayout();
        if (const UiRect* rect = RectOf(slider->GetGameObject()))
            slider->SetValueFromPointer(pointer.x, *rect);
        if (!input.GetPointerButton(0)) _draggedSlider = {};
    }
    if (Button* button = _pressedButton.Get(); button && !input.GetPointerButton(0)) {
        // The reference is dropped and the pressed state ended before Press, so whatever the click
        // sets off finds no press in progress.
        _pressedButton = {};
        button->EndPointerPress();
        GameObject* hit = Raycast(pointer);
        if (hit && hit->GetComponentInParent<Button>() == button) button->Press();
    } else if (!input.GetPointerButton(0)) {
        _pressedButton = {};
    }
}

}  // namespace halvorn
