#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class BoolRef;
class Float01Ref;

// Footsteps paced by the player's speed, at this object: while the player moves, one every Interval
// seconds, the first TimerBeginValue short of a full interval after it sets off; outdoor or indoor steps
// as IsPlayerOutside says at the moment of the step.
class FootstepSoundController : public Component {
public:
    static constexpr float MOVING = 0.1f;

    Float01Ref* PlayerNorSpeed = nullptr;
    float Interval = 0.4f;
    float TimerBeginValue = 0.1f;
    BoolRef* IsPlayerOutside = nullptr;

    static void Reflect(TypeBuilder<FootstepSoundController>& builder);

    void OnCreate() override;
    void OnUpdate() override;

private:
    float _timer = 0.0f;
};

}  // namespace halvorn
