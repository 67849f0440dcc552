#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Camera;
class TransformRef;

// Keeps the player's health bar over the character's head: the point HEAD_ROOM above the player, seen
// through the interface camera, gives the bar's position in screen pixels.
class PlayerHealthBarFollower : public Component {
public:
    static constexpr float HEAD_ROOM = 2.0f;

    TransformRef* Player = nullptr;
    Ref<Camera> UiCamera;
    // The bar's node on the interface, placed in screen pixels.
    Ref<Transform> HealthBar;

    static void Reflect(TypeBuilder<PlayerHealthBarFollower>& builder);

    void OnUpdate() override;
};

}  // namespace halvorn
