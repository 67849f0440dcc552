#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The player's contact sensor, on the object of the player's collider: trigger areas know the player by
// it, and whatever the player enters or bumps into that implements ICollidable is told.
class PlayerCollider : public Component, public LiveListed<PlayerCollider> {
public:
    static void Reflect(TypeBuilder<PlayerCollider>& builder);

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace halvorn
