#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Turns a drag of the primary pointer into a per-frame movement, scaled to the screen width so that a
// drag across the whole screen gives the same amount on every device: the reference width (1242 pixels)
// x SPEED_CORRECTION x Speed, so 621 at Speed 1. Off until StartDetection.
class SwerveInput : public Component {
public:
    static constexpr float SPEED_CORRECTION = 0.5f;

    Event<> OnSwerveStart;
    // The scaled movement of this frame.
    Event<Vector2> OnSwerve;
    Event<> OnSwerveEnd;
    float Speed = 1.0f;

    static void Reflect(TypeBuilder<SwerveInput>& builder);

    // Takes the pointer where it is now as the start, so the first delta does not jump.
    void StartDetection();
    void StopDetection();
    bool IsDetectionActive() const { return _isActive; }
    Vector2 MousePosDelta() const { return _mousePosDelta; }

    void OnUpdate() override;

private:
    bool _isActive = false;
    Vector2 _previousMousePos;
    Vector2 _mousePosDelta;
};

}  // namespace halvorn
