#pragma once

#include "engine/scene/Component.h"

namespace halvorn {
class Rigidbody;
}

namespace halvorn::swarm {

// Something agents chase: a ball going round the field's centre at a steady speed.
class SwarmTarget : public Component {
public:
    SwarmTarget(float circleRadius, float phase) : _circleRadius(circleRadius), _angle(phase) {}

    float CircleRadius() const { return _circleRadius; }

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    float _circleRadius;
    float _angle;
    Rigidbody* _body = nullptr;
};

}  // namespace halvorn::swarm
