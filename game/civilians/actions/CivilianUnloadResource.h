#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// Carries the gems to the gem pile, waiting while the pile is full, and goes back to work once empty.
class CivilianUnloadResource : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    static constexpr float FULL_RETRY = 0.25f;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void TrySetPath();

    bool _isWaitingTakeGem = false;
    TweenHandle _retry;
    TweenHandle _pause;
};

}  // namespace halvorn
