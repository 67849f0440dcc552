#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// How a projectile moves; its hit controller calls it every frame (a thrown one once, at launch).
class ProjectileMovementCore : public Component {
public:
    static void Reflect(TypeBuilder<ProjectileMovementCore>& builder);

    virtual void HandleMovement(float speed) = 0;
};

}  // namespace halvorn
