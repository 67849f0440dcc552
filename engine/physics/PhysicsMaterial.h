#pragma once

namespace halvorn {

template <class T>
class TypeBuilder;

// How a collider's surface answers a contact. When two surfaces meet, the bounce is the larger of the
// two, so a grenade bounces off any floor, and the friction is their average.
struct PhysicsMaterial {
    float Bounciness = 0.0f;  // 0 (dead stop) .. 1 (keeps its speed)
    float Friction = 0.6f;

    static void Reflect(TypeBuilder<PhysicsMaterial>& builder);
};

}  // namespace halvorn
