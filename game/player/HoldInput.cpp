/*
 * Polls pointer button 0 each frame while detection is on and turns its state into three events.
 */
#include "game/player/HoldInput.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

void HoldInput::SetDetectionActive(bool active) {
    _isActive = active;
    // Called even if no hold was under way, so listeners must accept an end without a start.
    if (!active) OnHoldEnd.Invoke();
}

void HoldInput::OnUpdate() {
    if (!_isActive) return;
    const Input& input = GetWorld().GetInput();
    // At most one event a frame: the frame of the press raises OnHoldStart without OnHold.
    if (input.GetPointerButtonDown(0)) {
        OnHoldStart.Invoke();
    } else if (input.GetPointerButton(0)) {
        OnHold.Invoke();
    } else if (input.GetPointerButtonUp(0)) {
        OnHoldEnd.Invoke();
    }
}

void HoldInput::Reflect(TypeBuilder<HoldInput>& builder) {
    builder.Operation("SetDetectionActive", &HoldInput::SetDetectionActive);
}

}  // namespace halvorn
