#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// Walks the current path corner by corner along the civilian's own forward direction, steering toward
// the next corner, and flags the end of the path as reached. Without a path it does nothing.
class CivilianMovement : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    static constexpr float STOP_DISTANCE = 0.25f;
    static constexpr float SLOW_DISTANCE = 0.6f;

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    Vector3 BodyPosition() const;
    // Checks the corner being walked to and moves on past reached ones.
    void CheckPath();
};

}  // namespace halvorn
