#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/agents/StateAction.h"

namespace halvorn {

class BulletDeliveryArea;
class CarryWorkerBrain;

// The carry worker's decision: with a full stack it looks for the least filled box near its post, else
// it goes to the bullet table. With no box that has room, or no table to go to, it stands and looks
// again every RETRY_DELAY seconds.
class CarryWorkerWaitWork : public StateAction, public std::enable_shared_from_this<CarryWorkerWaitWork> {
public:
    // Boxes farther than this from where the worker first looked are never its own.
    static constexpr float DELIVERY_RANGE = 40.0f;
    static constexpr float RETRY_DELAY = 1.0f;
    // Real time: a path asked for while the last answer is still out is asked for again this much later.
    static constexpr float PATH_REPEAT_DELAY = 0.25f;
    // Where the worker waits at the table, from its gather anchor (world X, world Z; either order).
    static constexpr float GATHER_X_FROM = -0.5f, GATHER_X_TO = -0.8f;
    static constexpr float GATHER_Z_FROM = -0.4f, GATHER_Z_TO = 0.4f;
    // Where it stands at a box, from the box.
    static constexpr float UNLOAD_X_FROM = -0.2f, UNLOAD_X_TO = 0.2f;
    static constexpr float UNLOAD_Z_FROM = -0.8f, UNLOAD_Z_TO = -1.0f;

    static std::shared_ptr<CarryWorkerWaitWork> Make(std::shared_ptr<CarryWorkerBrain> brain) {
        return std::shared_ptr<CarryWorkerWaitWork>(new CarryWorkerWaitWork(std::move(brain)));
    }

    void OnStart() override;
    void OnEnd() override;

private:
    explicit CarryWorkerWaitWork(std::shared_ptr<CarryWorkerBrain> brain) : _brain(std::move(brain)) {}

    void SetAreas();
    void GoGather();
    void TryFindUnloadArea();
    void SendTo(BulletDeliveryArea& area);
    void GeneratePath(Vector3 target);
    // Runs `call` on this action later, as long as the worker is there to run it.
    TweenHandle Later(float seconds, void (CarryWorkerWaitWork::*call)(),
                      TweenClock clock = TweenClock::Game);

    std::shared_ptr<CarryWorkerBrain> _brain;
    bool _isPathCalculating = false;
    bool _reportedNoTable = false;
    // The wait of this visit for a box with room or for a table; the visit's end drops it.
    TweenHandle _visitRetry;
    // Reused by every search.
    std::vector<BulletDeliveryArea*> _candidates;
};

}  // namespace halvorn
