#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// Picks a free work spot of the civilian's mining area, or unloads first when it carries a full stack.
class CivilianFindMineArea : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    void OnStart() override;
};

}  // namespace halvorn
