#pragma once

#include <cstddef>
#include <vector>

#include "bench/swarm/SwarmRules.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/PathResult.h"
#include "engine/scene/Component.h"

namespace halvorn {
class Collider;
class Rigidbody;
class Seeker;
class PhysicsWorld;
}  // namespace halvorn

namespace halvorn::swarm {

// A walker of the swarm: it chases the nearest target it senses and otherwise walks its path to its
// turret point; it dies after three hits and comes back at the edge of the field.
class SwarmAgent : public Component {
public:
    SwarmAgent(SwarmRun& run, Vector3 goal, float senseTimer)
        : _run(&run), _goal(goal), _senseIn(senseTimer) {}

    // A point on the edge of the field, two draws: the side, then the place along it.
    static Vector3 DrawEdgePoint(SwarmLcg& random);

    Vector3 Goal() const { return _goal; }
    int HitPoints() const { return _hitPoints; }
    void TakeHit();

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void Sense(const PhysicsWorld& physics, Vector3 position);
    void RequestPath(Vector3 from);
    void OnPath(PathResult result);
    // Where it heads now; false when it has nowhere to go (at the end of its path, or without one).
    bool Heading(Vector3 position, Vector3& destination);

    SwarmRun* _run;
    Vector3 _goal;
    float _senseIn;
    float _replanIn = 0.0f;
    int _hitPoints = HIT_POINTS;
    Ref<Collider> _target;
    std::vector<Vector3> _corners;
    size_t _nextCorner = 0;
    bool _hasPath = false;
    bool _moving = false;
    Rigidbody* _body = nullptr;
    Seeker* _seeker = nullptr;
};

}  // namespace halvorn::swarm
