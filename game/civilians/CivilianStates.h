#pragma once

#include <cstdint>
#include <string_view>

#include "game/agents/StateKey.h"

namespace halvorn {

// The values are stored: work spots keep the state a civilian takes at them.
enum class CivilianStates : int32_t {
    Fear = 0,
    FollowPlayer = 1,
    MoveTarget = 2,
    FindWorkArea = 3,
    MineResource = 4,
    WaitResourceCart = 5,
    UnloadResource = 6,
    Freedom = 7,
};

template <>
struct StateNames<CivilianStates> {
    static constexpr std::string_view MEMBERS[] = {"Fear",           "FollowPlayer", "MoveTarget",
                                                   "FindWorkArea",   "MineResource", "WaitResourceCart",
                                                   "UnloadResource", "Freedom"};
};

}  // namespace halvorn
