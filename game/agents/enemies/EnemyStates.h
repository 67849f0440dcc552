#pragma once

#include <string_view>

#include "game/agents/StateKey.h"

namespace halvorn {

// The states an enemy variant may register; the holders decide which ones each variant has.
enum class EnemyStates { Idle, DynamicChasing, BaseAttack, Attack, Lured, ShieldCover, Death };

template <>
struct StateNames<EnemyStates> {
    static constexpr std::string_view MEMBERS[] = {"Idle",  "DynamicChasing", "BaseAttack", "Attack",
                                                   "Lured", "ShieldCover",    "Death"};
};

}  // namespace halvorn
