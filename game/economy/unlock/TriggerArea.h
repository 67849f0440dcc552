#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

class PlayerCollider;

// The base of every area on the ground that reacts to the player: its trigger volume is on the same
// object, and only colliders carrying the player's contact sensor count.
class TriggerArea : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void OnPlayerEnter(PlayerCollider& player) = 0;
    virtual void OnPlayerExit(PlayerCollider& player) = 0;
};

}  // namespace halvorn
