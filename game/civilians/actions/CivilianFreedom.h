#pragma once

#include "game/civilians/actions/CivilianStateAction.h"

namespace halvorn {

// Wanders the freedom area: walks to a random point, waits there 10 to 15 s, and walks on.
class CivilianFreedom : public CivilianStateAction {
public:
    using CivilianStateAction::CivilianStateAction;
    static constexpr float MIN_WAIT = 10.0f;
    static constexpr float MAX_WAIT = 15.0f;

    void OnStart() override;
    void OnUpdate() override;

private:
    void WalkToRandomPoint();

    float _waitTime = 0.0f;
    float _elapsed = 0.0f;
};

}  // namespace halvorn
