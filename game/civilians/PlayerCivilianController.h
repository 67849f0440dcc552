#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The player's trail of freed civilians: a chain of slots behind the player, each chasing the one in
// front, that the followers snap into. The trail itself (who follows which slot) is the world's
// CivilianTrail; this component makes it when it starts and moves its slots every physics step.
class PlayerCivilianController : public Component {
public:
    float Offset = 0.9f;
    float SlowDownDistance = 2.0f;
    float NodeFollowSpeed = 6.0f;
    int32_t MaxFollowerCount = 10;

    static constexpr float SLOT_TURN_RATE = 15.0f;
    static constexpr float PLAYER_SPEED_SHARE = 0.2f;

    static void Reflect(TypeBuilder<PlayerCivilianController>& builder);

    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace halvorn
