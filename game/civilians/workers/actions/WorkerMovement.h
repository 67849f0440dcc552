#pragma once

#include <memory>
#include <utility>

#include "game/agents/StateAction.h"
#include "game/civilians/workers/WorkerBrain.h"

namespace halvorn {

// Walks a worker along its path, corner by corner, in 3D. It settles onto the last corner ever slower
// and flags it reached; the animation shows walking until then. Without a path it does nothing.
class WorkerMovement : public StateAction {
public:
    static constexpr float WAYPOINT_REACH = 0.35f;
    static constexpr float TURN_RATE = 15.0f;
    static constexpr float SETTLE_FACTOR = 0.5f;
    static constexpr float MIN_TURN_SQR_LENGTH = 1e-10f;

    explicit WorkerMovement(std::shared_ptr<WorkerBrain> brain) : _brain(std::move(brain)) {}

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnEnd() override;

protected:
    // After each look at the corner ahead that found it within reach: `approachingLast` is whether the
    // corner now being walked to is the path's last.
    virtual void OnWaypointChecked([[maybe_unused]] bool approachingLast) {}

    std::shared_ptr<WorkerBrain> _brain;

private:
    // The corner being walked to, or nullptr without a path or past its end.
    const Vector3* Waypoint() const;
    void SetAnimationSpeed(float speed) const;

    float _distanceToWaypoint = 0.0f;
};

}  // namespace halvorn
