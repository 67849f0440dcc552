#pragma once

#include <cstdint>

namespace halvorn {

template <class T>
class TypeBuilder;

// How two frictions combine where surfaces meet. When the two sides ask for different rules, the one
// listed later wins: a character with Minimum slides along any floor without the floor slowing the
// velocity its movement code writes.
enum class FrictionCombine : int32_t { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// How a collider's surface answers a contact. When two surfaces meet, the bounce is the larger of the
// two, so a grenade bounces off any floor, and the friction follows the combine rule (the average by
// default).
struct PhysicsMaterial {
    float Bounciness = 0.0f;  // 0 (dead stop) .. 1 (keeps its speed)
    float Friction = 0.6f;
    FrictionCombine Combine = FrictionCombine::Average;

    static void Reflect(TypeBuilder<PhysicsMaterial>& builder);
};

}  // namespace halvorn
