#pragma once

#include "engine/core/Math.h"
#include "game/framework/IntRef.h"

namespace halvorn {

// The number of living enemies, shared by spawners, summoners and the enemies themselves. It never goes
// below 0, so a stray removal cannot open the spawner's cap beyond its limit.
struct AliveEnemyCounter {
    static void Add(IntRef* count, int32_t amount = 1) {
        if (count == nullptr) return;
        const int32_t next = Mathf::SaturatingAdd(count->Value(), amount);
        count->SetValue(next < 0 ? 0 : next);
    }
    static void Remove(IntRef* count) { Add(count, -1); }
};

}  // namespace halvorn
