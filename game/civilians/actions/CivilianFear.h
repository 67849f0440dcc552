#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// The captive cowers under its help sign until the player collects it.
class CivilianFear : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace halvorn
