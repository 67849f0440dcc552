/*
 * Brings the enemy to rest on entry, triggering the idle pose and zeroing local pitch and roll so
 * that no earlier tilt remains.
 */
#include "game/agents/enemies/actions/EnemyIdle.h"

#include "engine/scene/Transform.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyIdle::OnStart() {
    if (EnemyAnimatorCore* animator = Animator()) animator->ActiveIdle();
    if (::halvorn::Transform* self = Self())
        self->SetLocalEulerAngles({0.0f, self->LocalEulerAngles().y, 0.0f});
}

}  // namespace halvorn::AI_Enemy::StateActions
