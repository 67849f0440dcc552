#pragma once

#include "game/civilians/actions/CivilianStateAction.h"
#include "game/framework/ProcessEndListener.h"

namespace halvorn {

// Walks to its mine spot and mines one gem per run of the spot until its stack is full.
class CivilianMineResource : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void WalkToSpot();
    void StartWorking();
    void OnWorkDone();

    bool _isWorking = false;
    bool _isLookingSpot = false;
    ProcessEndListener _workDone;
    TweenHandle _pause;
};

}  // namespace halvorn
