#include "game/civilians/actions/CivilianFear.h"

#include "engine/scene/Transform.h"
#include "game/civilians/CivilianAnimator.h"

namespace halvorn {

void CivilianFear::OnStart() {
    if (CivilianAnimator* animator = Animator()) {
        animator->SetMovementAnimation(0.0f);
        animator->SetActiveFearAnimation(true);
    }
    Brain().ActiveFollowMovement();
    Cache().CurrentSpeed = 0.0f;
}

void CivilianFear::OnEnd() {
    if (CivilianAnimator* animator = Animator()) animator->SetActiveFearAnimation(false);
}

}  // namespace halvorn
