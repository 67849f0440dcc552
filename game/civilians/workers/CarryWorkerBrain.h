#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/civilians/workers/WorkerBrain.h"

namespace halvorn {

class BulletDeliveryArea;
class EndlessPickupArea;

// What the actions of one carry worker share.
class CarryWorkerBrain : public WorkerBrain {
public:
    using CarryAIReferences = WorkerReferences;

    struct CarryCacheData : PathCache {
        Ref<EndlessPickupArea> PickupArea;
        // Found once, within DELIVERY_RANGE of where the worker stood, switched-off boxes included; the
        // search skips those that are off at the time.
        std::vector<Ref<BulletDeliveryArea>> DeliveryAreas;
        Ref<BulletDeliveryArea> CurrentDeliveryArea;
    };

    explicit CarryWorkerBrain(CarryAIReferences refs) : Refs(std::move(refs)) {}

    WorkerReferences& WorkerRefs() override { return Refs; }
    PathCache& Path() override { return Cache; }

    CarryAIReferences Refs;
    CarryCacheData Cache;
};

}  // namespace halvorn
