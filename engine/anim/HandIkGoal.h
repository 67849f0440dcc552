#pragma once

#include "engine/core/Math.h"

namespace halvorn {

enum class IkHand { Left, Right };

// Where a hand should reach (in world space) and how much: at weight 0 the hand keeps the pose of its
// clip, at 1 it is on the goal. Set by the game, read by the renderer when it poses the character.
struct HandIkGoal {
    Vector3 Position;
    Quaternion Rotation = Quaternion::Identity();
    float Weight = 0.0f;
};

}  // namespace halvorn
