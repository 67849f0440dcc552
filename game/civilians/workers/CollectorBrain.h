#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "game/civilians/workers/WorkerBrain.h"

namespace halvorn {

class Collider;
class CollectorWorkerMoneyStackToInventory;
class ResourceSo;

// What the actions of one money worker share.
class CollectorBrain : public WorkerBrain {
public:
    static constexpr size_t DETECTED_CAPACITY = 10;

    struct CollectorAIReference : WorkerReferences {
        using WorkerReferences::WorkerReferences;

        Ref<::halvorn::Transform> BasePos;
        ResourceSo* ResourceData = nullptr;
        uint32_t CollectibleResourceLayer = 0;
        float Radius = 0.0f;
        Ref<CollectorWorkerMoneyStackToInventory> StackToInventory;
    };

    struct CollectorCacheData : PathCache {
        // Filled by each search; the search never allocates.
        std::array<Collider*, DETECTED_CAPACITY> DetectedMoneys{};
    };

    explicit CollectorBrain(CollectorAIReference refs) : Refs(std::move(refs)) {}

    WorkerReferences& WorkerRefs() override { return Refs; }
    PathCache& Path() override { return Cache; }

    // The colliders of the collectible layer within Radius of the worker, the nearest first, at most
    // DETECTED_CAPACITY of them and none it carries, written to Cache.DetectedMoneys; returns how many.
    size_t DetectMoney();
    // Where the first of the `detected` notes lies that this worker may take now, in the order found;
    // false when none may be taken.
    bool FirstCollectible(size_t detected, Vector3& position) const;

    CollectorAIReference Refs;
    CollectorCacheData Cache;
};

}  // namespace halvorn
