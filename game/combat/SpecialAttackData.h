#pragma once

namespace halvorn {

// The numbers of the special damage reactions, shared by the reactions and the weapons that deal them.
struct SpecialAttackData {
    static constexpr float FIRE_DURATION = 5.0f;           // seconds a fire hit keeps burning
    static constexpr float FIRE_DAMAGE_RATE = 0.5f;        // seconds between burns
    static constexpr float KNOCKBACK_DISTANCE = 3.0f;      // times the flattened hit direction
    static constexpr float POISON_DAMAGE = 5.0f;           // per poison tick
    static constexpr float POISON_DAMAGE_COOLDOWN = 0.3f;  // seconds between poison ticks
};

}  // namespace halvorn
