#pragma once

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace halvorn::testing {

// The body a test enemy walks in: a capsule the size of the game's enemies, upright and on the ground.
inline void AddEnemyBody(GameObject& root, int layer) {
    root.SetLayer(layer);
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.45f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_Y);
}

}  // namespace halvorn::testing
