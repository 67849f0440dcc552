/*
 * Turns pointer, key and pad input into one stick vector. The getters for axes, drag and positions
 * first call Refresh, which works out the state once per frame into mutable members, so later
 * readers in that frame get the same answer. Centre and axes are stored free of screen pixels, and
 * positions are scaled to pixels only on the way out.
 */
#include "engine/ui/OnScreenJoystick.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/FullScreenPanel.h"

namespace halvorn {

namespace {

Vector2 ClampLength(Vector2 value) {
    // Shorter vectors keep their length, so a partial push stays partial and zero is not divided.
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    const float length = value.Length();
    return length > 1.0f ? value / length : value;
}

float KeyAxis(const Input& input, KeyCode positive, KeyCode positiveArrow, KeyCode negative,
              KeyCode negativeArrow) {
    const bool up = input.GetKey(positive) || input.GetKey(positiveArrow);
    const bool down = input.GetKey(negative) || input.GetKey(negativeArrow);
    // Opposite keys held together cancel to exactly 0, and a letter with its arrow counts once.
    return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

Ref<OnScreenJoystick> OnScreenJoystick::Find(World& world, std::string_view name) {
    for (OnScreenJoystick* joystick : world.LiveObjectsOfType<OnScreenJoystick>()) {
        if (joystick->GetGameObject().Name() == name) return joystick->Handle<OnScreenJoystick>();
    }
    return {};
}

Vector2 OnScreenJoystick::Axes() const {
    Refresh();
    return _axes;
}

bool OnScreenJoystick::IsDragging() const {
    Refresh();
    return _dragging;
}

Vector2 OnScreenJoystick::Center() const {
    Refresh();
    return _center * GetWorld().GetInput().ScreenScale();
}

Vector2 OnScreenJoystick::KnobPosition() const {
    Refresh();
    // Without a drag the axes may come from keys or a pad, and those must not move the knob.
    const Vector2 knob = _dragging ? _center + _axes * CanvasRadius() : _center;
    return knob * GetWorld().GetInput().ScreenScale();
}

float OnScreenJoystick::CanvasRadius() const {
    return Mathf::IsFinite(Radius) ? Mathf::Max(Radius, 1.0f) : 1.0f;
}

float OnScreenJoystick::ScreenRadius() const {
    return CanvasRadius() * GetWorld().GetInput().ScreenScale();
}

void OnScreenJoystick::OnUpdate() {
    Refresh();
    // Another reader may already have refreshed this frame, so the press is recognised by its
    // stamped frame and not by what the call above did.
    if (_pressFrame == GetWorld().GetTime().FrameCount()) OnPointerDown.Invoke();
}

void OnScreenJoystick::OnDisable() {
    // A drag does not survive a disable: back on, the stick waits for a new press.
    _dragging = false;
    _axes = Vector2::Zero();
    // Forgetting the frame lets a stick that is enabled again within the same frame work out its
    // axes anew.
    _refreshedFrame = 0;
}

void OnScreenJoystick::Refresh() const {
    const uint64_t frame = GetWorld().GetTime().FrameCount();
    // An inactive stick is not refreshed, so its readers get the state already stored.
    if (_refreshedFrame == frame || !IsActiveAndEnabled()) return;
    _refreshedFrame = frame;
    if (FullScreenPanel::AnyShown(GetWorld())) {
        // A drag under a panel ends with it: once the panel goes, the stick waits for a new press.
        _dragging = false;
        _axes = Vector2::Zero();
        return;
    }
    const Input& input = GetWorld().GetInput();
    const Vector2 pointer = input.PointerPosition() / input.ScreenScale();
    // The release is tested only in the else branch, so a press keeps the drag on for the whole
    // frame it began in, even if the button is already up.
    if (input.GetPointerButtonDown(0) && !input.IsOverWidget(input.PointerPosition())) {
        _dragging = true;
        _center = pointer;
        _pressFrame = frame;
    } else if (_dragging && !input.GetPointerButton(0)) {
        _dragging = false;
    }
    // With a radius of 150, a drag 75 units to the right gives (0.5, 0); one of 300 units is held
    // at (1, 0).
    _axes = _dragging ? ClampLength((pointer - _center) / CanvasRadius()) : KeyAndPadAxes();
}

Vector2 OnScreenJoystick::KeyAndPadAxes() const {
    const Input& input = GetWorld().GetInput();
    const Vector2 keys{KeyAxis(input, KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow),
                       KeyAxis(input, KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow)};
    // The clamp also makes two keys a diagonal of length 1, and keeps keys and pad together within it.
    return ClampLength(keys + input.GetGamepadStick(GamepadStick::Left));
}

void OnScreenJoystick::Reflect(TypeBuilder<OnScreenJoystick>& builder) {
    builder.Field("Radius", &OnScreenJoystick::Radius);
}

}  // namespace halvorn
