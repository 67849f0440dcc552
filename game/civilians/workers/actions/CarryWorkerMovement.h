#pragma once

#include "game/civilians/workers/actions/WorkerMovement.h"

namespace halvorn {

// A carry worker's walking: its stack exchanges items only on the last leg of a path, so the table and
// the boxes it passes on the way are left alone.
class CarryWorkerMovement : public WorkerMovement {
public:
    using WorkerMovement::WorkerMovement;

protected:
    void OnWaypointChecked(bool approachingLast) override;
};

}  // namespace halvorn
