/*
 * Samples the pointer once per update and raises start, move and end events for a drag. Each delta
 * is measured against the position stored by the update before. Nothing is raised until
 * StartDetection has run.
 */
#include "game/player/SwerveInput.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

void SwerveInput::StartDetection() {
    _previousMousePos = GetWorld().GetInput().PointerPosition();
    _isActive = true;
}

void SwerveInput::StopDetection() {
    // OnUpdate leaves early from here on, so the delta is cleared now or MousePosDelta would keep
    // its last value.
    _isActive = false;
    _mousePosDelta = Vector2::Zero();
}

void SwerveInput::OnUpdate() {
    if (!_isActive) return;
    const Input& input = GetWorld().GetInput();
    const Vector2 position = input.PointerPosition();
    if (input.GetPointerButtonDown(0)) {
        _previousMousePos = position;
        OnSwerveStart.Invoke();
    } else if (input.GetPointerButton(0)) {
        // The input layer keeps the screen width positive, so this never divides by zero.
        const float screenFactor =
            static_cast<float>(Input::REFERENCE_SCREEN_WIDTH) / static_cast<float>(input.ScreenWidth());
        // On a 621 pixel wide screen the factor is 1242 / 621 = 2, so 10 pixels at Speed 1 give 10
        // * 1 * (2 * 0.5) = 10.
        _mousePosDelta = (position - _previousMousePos) * Speed * (screenFactor * SPEED_CORRECTION);
        OnSwerve.Invoke(_mousePosDelta);
    } else if (input.GetPointerButtonUp(0)) {
        _mousePosDelta = Vector2::Zero();
        OnSwerveEnd.Invoke();
    }
    _previousMousePos = position;
}

void SwerveInput::Reflect(TypeBuilder<SwerveInput>& builder) {
    builder.Field("Speed", &SwerveInput::Speed)
        .Operation("StartDetection", &SwerveInput::StartDetection)
        .Operation("StopDetection", &SwerveInput::StopDetection);
}

}  // namespace halvorn
