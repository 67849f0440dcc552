/*
 * Steers one agent of the swarm from the physics step: it looks for a target at intervals, keeps a
 * path to its goal, and sets its body's velocity towards the target or, without one, the next
 * corner. Paths arrive through a callback, and the steps in between use the last one delivered. An
 * agent that runs out of hit points is not destroyed but reused from a new edge point, with the
 * kill count and the random sequence held in the shared run.
 */
#include "bench/swarm/SwarmAgent.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace halvorn::swarm {

namespace {

// Drops the height, so distances and headings are measured on the ground plane alone.
Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

// Draws two numbers per call, side first, so the order matters to a repeatable sequence. Draws of
// 0.6 and 0.25 give side 2 and u = -27.5, a point on the -EDGE side in x.
Vector3 SwarmAgent::DrawEdgePoint(SwarmLcg& random) {
    const int side = static_cast<int>(4.0 * random.Next());
    const auto u = static_cast<float>(110.0 * random.Next() - 55.0);
    switch (side) {
        case 0:
            return {u, 0.0f, -EDGE};
        case 1:
            return {u, 0.0f, EDGE};
        case 2:
            return {-EDGE, 0.0f, u};
        default:
            return {EDGE, 0.0f, u};
    }
}

void SwarmAgent::OnCreate() {
    _body = GetComponent<Rigidbody>();
    _seeker = GetComponent<Seeker>();
}

void SwarmAgent::TakeHit() {
    if (--_hitPoints > 0) return;
    ++_run->Kills;
    _hitPoints = HIT_POINTS;
    const Vector3 spawn = DrawEdgePoint(_run->Random);
    _body->SetPosition(spawn);
    _target = {};
    // The way from where it fell is no use; asking now also drops an answer still on its way.
    RequestPath(spawn);
}

void SwarmAgent::OnPhysicsStep() {
    const float step = GetWorld().GetTime().DeltaTime();
    const Vector3 position = GetTransform().Position();
    const PhysicsWorld& physics = *PhysicsWorld::Of(GetWorld());

    _senseIn -= step;
    if (_senseIn <= 0.0f) {
        // Adding keeps the overshoot: a timer at -0.01 restarts at the interval less 0.01, so the
        // average spacing holds.
        _senseIn += SENSE_INTERVAL;
        Sense(physics, position);
    }
    _replanIn -= step;
    // Without a path it asks at once, but not again while an answer is pending; the timer renews a
    // path it already has.
    if ((!_hasPath && !_seeker->IsPathPending()) || _replanIn <= 0.0f) RequestPath(position);

    Vector3 velocity;
    Vector3 destination;
    if (Heading(position, destination)) {
        const Vector3 offset = Flat(destination - position);
        const float distance = offset.Length();
        // Never past the point in one step, so that an agent on a target stays on it.
        if (distance > 0.0f) velocity = offset * (std::min(AGENT_SPEED, distance / step) / distance);
    }
    // The solver slides the body along what it meets. One that stands still is left alone, so that
    // it can sleep.
    if (_moving || velocity != Vector3::Zero()) _body->SetVelocity(velocity);
    // Remembered so that the first step without a heading still writes a zero velocity once, which
    // stops the body.
    _moving = velocity != Vector3::Zero();
}

void SwarmAgent::Sense(const PhysicsWorld& physics, Vector3 position) {
    std::array<Collider*, 1> nearest{};
    const size_t found =
        physics.OverlapSphere(position + Vector3{0.0f, AGENT_HEIGHT * 0.5f, 0.0f}, SENSE_RADIUS, nearest,
                              LayerBit(TARGET_LAYER), QueryTriggers::Ignore);
    // An empty result clears the target, which sends Heading back to the path.
    _target = found > 0 ? nearest[0]->Handle<Collider>() : Ref<Collider>();
}

void SwarmAgent::RequestPath(Vector3 from) {
    _replanIn = REPLAN_INTERVAL;
    _seeker->RequestPath(from, _goal, [this](PathResult result) { OnPath(std::move(result)); });
}

void SwarmAgent::OnPath(PathResult result) {
    // An error leaves no path, so a later physics step asks again.
    _hasPath = !result.Error;
    _corners = std::move(result.Corners);
    _nextCorner = 0;
}

bool SwarmAgent::Heading(Vector3 position, Vector3& destination) {
    if (const Collider* target = _target.Get()) {
        destination = target->GetTransform().Position();
        return true;
    }
    // Corners within reach are passed for good, since the index is a member. Once all are passed,
    // destination stays unset and the agent stands until a new path comes.
    for (; _hasPath && _nextCorner < _corners.size(); ++_nextCorner) {
        if (Vector3::Distance(Flat(_corners[_nextCorner]), Flat(position)) > CORNER_REACH) {
            destination = _corners[_nextCorner];
            return true;
        }
    }
    return false;
}

}  // namespace halvorn::swarm
