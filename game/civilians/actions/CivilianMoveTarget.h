#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// Reports, once, that the walk to a given target has arrived.
class CivilianMoveTarget : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool _isCivilianReached = false;
};

}  // namespace halvorn
