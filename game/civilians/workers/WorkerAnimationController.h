#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Animator;

// Shows a worker walking while its movement gives it a speed.
class WorkerAnimationController : public Component {
public:
    static constexpr std::string_view IS_WALKING = "IsWalking";
    static constexpr float WALKING_SPEED = 0.01f;

    float CurrentSpeed = 0.0f;
    // The clips to drive; the animator on the same object when not set.
    Ref<halvorn::Animator> Animator;

    static void Reflect(TypeBuilder<WorkerAnimationController>& builder);

    bool IsAgentMove() const { return CurrentSpeed >= WALKING_SPEED; }

    void OnUpdate() override;
};

}  // namespace halvorn
