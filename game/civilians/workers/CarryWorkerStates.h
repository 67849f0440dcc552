/*
 * Names the states a carry worker moves between; MEMBERS follows the enumerator order, so change
 * both together.
 */
#pragma once

#include <string_view>

#include "game/agents/StateKey.h"

namespace halvorn {

enum class CarryWorkerStates { WaitForWork, GatherResource, UnloadResource };

template <>
struct StateNames<CarryWorkerStates> {
    static constexpr std::string_view MEMBERS[] = {"WaitForWork", "GatherResource", "UnloadResource"};
};

}  // namespace halvorn
