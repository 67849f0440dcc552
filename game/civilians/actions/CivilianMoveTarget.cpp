#include "game/civilians/actions/CivilianMoveTarget.h"

#include "engine/scene/Transform.h"
namespace halvorn {

void CivilianMoveTarget::OnStart() {
    _isCivilianReached = false;
}

void CivilianMoveTarget::OnUpdate() {
    if (!Cache().ReachTarget || _isCivilianReached) return;
    _isCivilianReached = true;
    // A copy: the callback may hand the civilian a new target.
    const std::function<void()> reached = Cache().OnTargetReached;
    if (reached) reached();
}

}  // namespace halvorn
