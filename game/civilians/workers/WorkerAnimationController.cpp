/*
 * Turns CurrentSpeed into the animator's walking flag on each update: 0.005 shows the worker
 * standing, 0.02 shows it walking.
 */
#include "game/civilians/workers/WorkerAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void WorkerAnimationController::OnUpdate() {
    halvorn::Animator* clips = Animator.Get();
    // The fallback is looked up again at each update and not stored in the field.
    if (clips == nullptr) clips = GetComponent<halvorn::Animator>();
    if (clips != nullptr) clips->SetBool(IS_WALKING, IsAgentMove());
}

void WorkerAnimationController::Reflect(TypeBuilder<WorkerAnimationController>& builder) {
    builder.Field("CurrentSpeed", &WorkerAnimationController::CurrentSpeed)
        .Field("Animator", &WorkerAnimationController::Animator);
}

}  // namespace halvorn
