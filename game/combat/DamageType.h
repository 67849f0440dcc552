#pragma once

#include <cstdint>

namespace halvorn {

// What a hit does besides the damage; the target's damage reaction turns it into a slide, a jump, a
// poison cloud or burning. Content names the members; the values are stored in data.
enum class DamageType : int32_t { None = 0, JumpWorldBack = 1, Poison = 2, Fire = 3, KnockBack = 4 };

}  // namespace halvorn
