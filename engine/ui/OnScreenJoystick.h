#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class World;

// The player's stick. It floats: it appears wherever the primary pointer goes down (unless on an
// interface widget) and reads the drag from there, the offset divided by its radius and clamped to
// length 1. While no drag runs, the arrow keys, WASD and a pad's left stick push the same axes, so
// the game plays on a desktop too. At rest both axes are exactly 0: the game takes exact zero for idle.
//
// The drag is read in canvas units (pixels of the reference screen, Input::ScreenScale to a unit), so
// the same share of the screen is the same push on every screen, to the bit where the screens differ
// by a power of two: a game replayed at another window size plays the same.
//
// The axes are worked out from the input of the current frame the first time anyone asks in that
// frame, so a reader in the physics step sees this frame's drag whatever the component order.
class OnScreenJoystick : public Component, public LiveListed<OnScreenJoystick> {
public:
    // The radius of the stick in canvas units.
    float Radius = 150.0f;
    // A press that starts a drag, raised in this joystick's update of that frame, once per press.
    Event<> OnPointerDown;

    // The first active joystick on an object of this name, in scene order.
    static Ref<OnScreenJoystick> Find(World& world, std::string_view name);

    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    Vector2 Axes() const;
    bool IsDragging() const;
    // Where the drag began, and where the stick's knob is drawn, in pixels.
    Vector2 Center() const;
    Vector2 KnobPosition() const;
    // At least one unit, so a bad radius cannot divide by zero.
    float CanvasRadius() const;
    // The same in pixels of the screen.
    float ScreenRadius() const;

    void OnUpdate() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<OnScreenJoystick>& builder);

private:
    void Refresh() const;
    Vector2 KeyAndPadAxes() const;

    mutable uint64_t _refreshedFrame = 0;
    mutable uint64_t _pressFrame = 0;
    mutable bool _dragging = false;
    mutable Vector2 _center;  // in canvas units
    mutable Vector2 _axes;
};

}  // namespace halvorn
