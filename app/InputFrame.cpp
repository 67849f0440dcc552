#include "app/InputFrame.h"

#include <algorithm>

namespace halvorn {

namespace {

template <class Code>
bool Holds(const std::vector<Code>& held, Code code) {
    return std::find(held.begin(), held.end(), code) != held.end();
}

const InputFrame::Finger* FindFinger(const std::vector<InputFrame::Finger>& fingers, int64_t id) {
    const auto found = std::find_if(fingers.begin(), fingers.end(),
                                    [id](const InputFrame::Finger& f) { return f.Id == id; });
    return found != fingers.end() ? &*found : nullptr;
}

// A finger seen beginning in one frame and ending in the next lifted either before the first of them
// was sampled (a tap) or after; the pointer tells which when a second finger goes down meanwhile: after
// a tap the pointer stays held, after a later lift it shows released for a frame. Played the wrong way,
// the pointer's press would come a frame late.
const InputFrame::Finger* TappedBeforeThisFrame(const InputFrame::Finger& began, const InputFrame* next) {
    if (next == nullptr || !next->PointerButtons[0]) return nullptr;
    const InputFrame::Finger* later = FindFinger(next->Fingers, began.Id);
    return later != nullptr && later->Phase == TouchPhase::Ended ? later : nullptr;
}

}  // namespace

InputFrame InputFrame::Capture(const Input& input) {
    InputFrame frame;
    for (int32_t key = 1; key < static_cast<int32_t>(KeyCode::Count); ++key) {
        if (input.GetKey(static_cast<KeyCode>(key))) frame.Keys.push_back(static_cast<KeyCode>(key));
    }
    for (int button = 0; button < Input::POINTER_BUTTONS; ++button)
        frame.PointerButtons[static_cast<size_t>(button)] = input.GetPointerButton(button);
    frame.Pointer = input.PointerPosition();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        frame.Fingers.push_back({touch.Id, touch.Phase, touch.Position});
    }
    for (int32_t button = 0; button < static_cast<int32_t>(GamepadButton::Count); ++button) {
        if (input.GetGamepadButton(static_cast<GamepadButton>(button)))
            frame.PadButtons.push_back(static_cast<GamepadButton>(button));
    }
    for (size_t axis = 0; axis < frame.Axes.size(); ++axis)
        frame.Axes[axis] = input.RawGamepadAxis(static_cast<GamepadAxis>(axis));
    return frame;
}

void InputFrame::FeedInto(Input& input, const InputFrame& previous, const InputFrame* next) const {
    for (KeyCode key : previous.Keys) {
        if (!Holds(Keys, key)) input.SetKey(key, false);
    }
    for (KeyCode key : Keys) input.SetKey(key, true);
    // A finger that ended last frame is gone; one that begins now goes down, one that ends now lifts.
    for (const Finger& finger : Fingers) {
        switch (finger.Phase) {
            case TouchPhase::Began:
                input.TouchDown(finger.Id, finger.Position);
                if (const Finger* lifted = TappedBeforeThisFrame(finger, next))
                    input.TouchUp(lifted->Id, lifted->Position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                input.TouchMoved(finger.Id, finger.Position);
                break;
            case TouchPhase::Ended:
                input.TouchUp(finger.Id, finger.Position);
                break;
        }
    }
    for (const Finger& finger : previous.Fingers) {
        if (finger.Phase != TouchPhase::Ended && FindFinger(Fingers, finger.Id) == nullptr)
            input.TouchUp(finger.Id, finger.Position);
    }
    // The primary finger drives pointer button 0 as well; held with it, this reads the same as recorded.
    for (int button = 0; button < Input::POINTER_BUTTONS; ++button)
        input.SetPointerButton(button, PointerButtons[static_cast<size_t>(button)]);
    input.SetPointerPosition(Pointer);
    for (GamepadButton button : previous.PadButtons) {
        if (!Holds(PadButtons, button)) input.SetGamepadButton(button, false);
    }
    for (GamepadButton button : PadButtons) input.SetGamepadButton(button, true);
    for (size_t axis = 0; axis < Axes.size(); ++axis)
        input.SetGamepadAxis(static_cast<GamepadAxis>(axis), Axes[axis]);
}

}  // namespace halvorn
