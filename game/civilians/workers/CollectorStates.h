/*
 * Names the states a money worker moves between; MEMBERS follows the enumerator order, so change
 * both together.
 */
#pragma once

#include <string_view>

#include "game/agents/StateKey.h"

namespace halvorn {

enum class CollectorStates { Idle, GatherResources, UnloadResources };

template <>
struct StateNames<CollectorStates> {
    static constexpr std::string_view MEMBERS[] = {"Idle", "GatherResources", "UnloadResources"};
};

}  // namespace halvorn
