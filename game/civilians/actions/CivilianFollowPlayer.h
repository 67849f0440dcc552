#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// Runs to its trail slot and, once there, rides along as the slot's child.
class CivilianFollowPlayer : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    static constexpr float SNAP_DISTANCE = 0.5f;
    static constexpr float EXTRA_SPEED = 2.0f;
    static constexpr float TURN_RATE = 12.0f;
    static constexpr float SNAP_MOVE_SPEED = 8.0f;
    static constexpr float SNAP_TURN_SPEED = 150.0f;
    static constexpr float MOVING_SLOT_SPEED = 0.01f;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void SnapToSlot(Transform& slot);
    void KillSnap();

    bool _targetReached = false;
    bool _isChild = false;
    TweenHandle _snapMove;
    TweenHandle _snapTurn;
};

}  // namespace halvorn
