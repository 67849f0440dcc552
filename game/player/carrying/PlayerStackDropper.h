#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class StackArea;
class World;

// Shared by every dropper and door of one world.
struct PlayerStackDropperEvents : WorldModule {
    // Raised by an exit door, with its node, when the player passes it.
    Event<Transform*> OnPlayerUsedExitDoor;
};

// Drops the piles on the player's back: bullets are thrown to a point where they vanish, money notes are
// thrown up to lie on the ground, where they can be picked up again once NOTE_PICKUP_DELAY has passed and
// never expire. It also remembers the exit door the player used last.
class PlayerStackDropper : public Component {
public:
    static constexpr float BULLET_SPIN_DEGREES = 350.0f;
    static constexpr float BULLET_SPIN_DURATION = 1.0f;
    static constexpr float BULLET_LIFT_DURATION = 0.2f;
    static constexpr float BULLET_JUMP_POWER = 2.0f;
    static constexpr float BULLET_JUMP_MIN_DURATION = 0.5f;
    static constexpr float BULLET_JUMP_MAX_DURATION = 0.8f;
    // Real time after a money drop, for the lifetime and for being collectible again.
    static constexpr float NOTE_LIFETIME_STOP_DELAY = 0.5f;
    static constexpr float NOTE_PICKUP_DELAY = 4.0f;

    Ref<StackArea> BulletStackArea;
    Ref<StackArea> MoneyStackArea;

    // The exit-door event of `world`.
    static PlayerStackDropperEvents& Of(World& world);

    static void Reflect(TypeBuilder<PlayerStackDropper>& builder);

    // Every bullet of the pile jumps to where `target` is now and goes back to the pool there.
    void DropBulletStacks(Transform* target);
    void DropMoneyStacks();
    // The door that last raised OnPlayerUsedExitDoor while this dropper was enabled, or nullptr.
    Transform* LastUsedExitDoor() const { return _lastUsedExitDoor.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RememberExitDoor(Transform* door);

    Ref<Transform> _lastUsedExitDoor;
};

}  // namespace halvorn
