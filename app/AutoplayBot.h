#pragma once

#include <optional>

#include "app/PlayerView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace halvorn {

class UnlockArea;
class World;

// Plays the economy loop as a person would, with one finger on the on-screen joystick: walk to the
// nearest banknote, carry the pile home to the delivery square, then walk onto the cheapest area the
// wallet can pay and stand still until it opens. It reads the scene to decide and touches nothing but
// the pointer, so whatever happens is the game's own doing.
class AutoplayBot {
public:
    // Where the stick is pressed, in pixels of the screen (the lower middle, under the thumb).
    static constexpr Vector2 STICK_CENTRE{621.0f, 1700.0f};
    // Close enough to a note that the magnet has it, or to a square's centre.
    static constexpr float ARRIVED = 0.6f;
    // How long it waits on a square, or in the field for notes, before it looks again.
    static constexpr float PATIENCE = 8.0f;
    // Pushing without moving this far in STUCK_SECONDS counts as stuck; it then sidesteps.
    static constexpr float STUCK_DISTANCE = 0.15f;
    static constexpr float STUCK_SECONDS = 0.75f;

    explicit AutoplayBot(World& world);
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks at the scene and moves the finger for the coming frame.
    void BeforeFrame();

private:
    enum class Goal { Collect, Deliver, Buy };

    void Decide(Vector3 player);
    void Arrive();
    std::optional<Vector3> NearestNote(Vector3 player);
    std::optional<Vector3> NearestSpawner(Vector3 player) const;
    std::optional<Vector3> Delivery() const;
    UnlockArea* CheapestLockedArea();
    bool CanPay(const UnlockArea& area);
    int CarriedValue();

    // Heads for `target`, through the gate when the wall lies between; false once there.
    bool Walk(Vector3 player, Vector3 target, float within);
    Vector3 Waypoint(Vector3 player, Vector3 target) const;
    void Push(Vector2 direction);
    void Release();
    double Now() const;

    World* _world;
    PlayerView _view;
    Goal _goal = Goal::Collect;
    Ref<UnlockArea> _area;
    // When it reached the square it is heading for, if it has.
    std::optional<double> _arrivedAt;
    bool _pressed = false;
    Vector3 _stuckFrom;
    double _stuckSince = 0.0;
    double _sidestepUntil = -1.0;
};

}  // namespace halvorn
