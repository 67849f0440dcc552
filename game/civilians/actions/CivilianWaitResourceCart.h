#pragma once

#include "game/civilians/actions/CivilianStateAction.h"
#include "game/framework/ProcessEndListener.h"

namespace halvorn {

// Walks to its cart spot, calls the cart out when it is empty, and draws one gem per run of the spot.
class CivilianWaitResourceCart : public CivilianStateAction {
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
    void LeaveSpot();

    bool _isWorking = false;
    bool _isLookingSpot = false;
    ProcessEndListener _workDone;
    TweenHandle _pause;
};

}  // namespace halvorn
