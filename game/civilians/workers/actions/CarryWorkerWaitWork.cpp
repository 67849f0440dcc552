/*
 * Decides where a carry worker goes next. On start it looks up the table and the boxes, keeps them
 * in the brain's cache, and sends a full worker to the box holding the least, any other worker to
 * the table. Either trip requests a path and then changes state, so the answer may come when the
 * worker is already in the next state. When there is no table or no box with room, a delayed call
 * looks again.
 */
#include "game/civilians/workers/actions/CarryWorkerWaitWork.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/agents/StateManager.h"
#include "game/civilians/workers/CarryWorkerBrain.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStates.h"
#include "game/economy/stacks/BulletDeliveryArea.h"
#include "game/economy/stacks/EndlessPickupArea.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void CarryWorkerWaitWork::OnStart() {
    SetAreas();
    // Only a full stack is delivered. A worker whose box filled up before its load was gone comes
    // back here partly loaded and tops up at the table first.
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (stack != nullptr && stack->IsFull()) {
        TryFindUnloadArea();
    } else {
        GoGather();
    }
}

// Cancels just the retry held in _visitRetry; delayed calls whose handle was not kept, such as the
// one after a failed path, can still run.
void CarryWorkerWaitWork::OnEnd() {
    _visitRetry.Kill();
}

// Fills in only what the cache lacks, so entering the state again costs no new search. A table
// that has gone leaves an empty handle and is searched for again.
void CarryWorkerWaitWork::SetAreas() {
    World* world = _brain->GetWorld();
    const ::halvorn::Transform* self = _brain->Refs.Transform.Get();
    if (world == nullptr || self == nullptr) return;
    CarryWorkerBrain::CarryCacheData& cache = _brain->Cache;
    const Vector3 position = self->Position();
    if (cache.PickupArea.Get() == nullptr) {
        EndlessPickupArea* nearest = nullptr;
        float nearestDistance = 0.0f;
        for (EndlessPickupArea* area : world->LiveObjectsOfType<EndlessPickupArea>()) {
            const float distance = (area->GetTransform().Position() - position).Length();
            // The null test admits the first table at whatever distance; of two equally near
            // tables the one listed first stays.
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = area;
                nearestDistance = distance;
            }
        }
        if (nearest != nullptr) cache.PickupArea = nearest->Handle<EndlessPickupArea>();
    }
    // The test is on the list, not on its handles: boxes that have since gone do not start a new
    // search.
    if (cache.DeliveryAreas.empty()) {
        // A walk over the whole scene, switched-off boxes included: the live lists hold only what is on.
        // It runs until the worker has found boxes once.
        for (BulletDeliveryArea* box : world->FindObjectsOfType<BulletDeliveryArea>(true)) {
            if ((box->GetTransform().Position() - position).Length() < DELIVERY_RANGE)
                cache.DeliveryAreas.push_back(box->Handle<BulletDeliveryArea>());
        }
    }
}

// The table's first child is the anchor for gathering. The target is a random x and z offset from
// it at the anchor's own height, so successive trips need not end on the same spot.
void CarryWorkerWaitWork::GoGather() {
    const EndlessPickupArea* table = _brain->Cache.PickupArea.Get();
    const std::vector<::halvorn::Transform*>* children =
        table != nullptr ? &table->GetTransform().Children() : nullptr;
    World* world = _brain->GetWorld();
    if (children == nullptr || children->empty() || world == nullptr) {
        // Nothing to gather at: the worker stays and looks again, as for a box with room. Said once, not
        // at every look.
        if (!_reportedNoTable) {
            EditorDebug::LogWarning(table == nullptr
                                        ? "A carry worker found no bullet table; it waits"
                                        : "A carry worker's bullet table has no gather anchor; it waits",
                                    _brain->Agent() != nullptr ? &_brain->Agent()->GetGameObject() : nullptr);
            _reportedNoTable = true;
        }
        // Goes through OnStart, so SetAreas searches for a table again before the next decision.
        _visitRetry = Later(RETRY_DELAY, &CarryWorkerWaitWork::OnStart);
        return;
    }
    // Once a table is found the warning is armed again, and a later loss is reported once more.
    _reportedNoTable = false;
    Random& random = world->GetRandom();
    const float x = random.Range(GATHER_X_FROM, GATHER_X_TO);
    const float z = random.Range(GATHER_Z_FROM, GATHER_Z_TO);
    GeneratePath(children->front()->Position() + Vector3{x, 0.0f, z});
    _brain->ChangeState(CarryWorkerStates::GatherResource);
}

void CarryWorkerWaitWork::TryFindUnloadArea() {
    World* world = _brain->GetWorld();
    if (world == nullptr) return;
    std::vector<Ref<BulletDeliveryArea>>& boxes = _brain->Cache.DeliveryAreas;
    // The shuffle gives ties a random order, which the stable sort below preserves. With counts 5,
    // 2 and 2, one of the boxes holding 2 comes first, and which one is left to chance.
    world->GetRandom().Shuffle(boxes);
    // These raw pointers serve this one call; the list is rebuilt from the handles at each look.
    _candidates.clear();
    for (const Ref<BulletDeliveryArea>& handle : boxes) {
        BulletDeliveryArea* box = handle.Get();
        // The cache includes switched-off boxes, so activity is tested at each look; a box
        // switched on later becomes a candidate without a new search.
        if (box != nullptr && !box->IsFull() && box->GetGameObject().ActiveInHierarchy())
            _candidates.push_back(box);
    }
    if (_candidates.empty()) {
        _visitRetry = Later(RETRY_DELAY, &CarryWorkerWaitWork::TryFindUnloadArea);
        return;
    }
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const BulletDeliveryArea* a, const BulletDeliveryArea* b) {
                         return a->CountInStack < b->CountInStack;
                     });
    SendTo(*_candidates.front());
}

void CarryWorkerWaitWork::SendTo(BulletDeliveryArea& area) {
    World* world = _brain->GetWorld();
    if (world == nullptr) return;
    // Stored before the state changes: the unloading action reads this handle and sends the worker
    // back to WaitForWork when it is empty.
    _brain->Cache.CurrentDeliveryArea = area.Handle<BulletDeliveryArea>();
    Random& random = world->GetRandom();
    const float x = random.Range(UNLOAD_X_FROM, UNLOAD_X_TO);
    const float z = random.Range(UNLOAD_Z_FROM, UNLOAD_Z_TO);
    GeneratePath(area.GetTransform().Position() + Vector3{x, 0.0f, z});
    _brain->ChangeState(CarryWorkerStates::UnloadResource);
}

void CarryWorkerWaitWork::GeneratePath(Vector3 target) {
    if (_isPathCalculating) {
        std::weak_ptr<CarryWorkerWaitWork> weak = weak_from_this();
        _brain->After(
            PATH_REPEAT_DELAY,
            [weak, target] {
                if (const std::shared_ptr<CarryWorkerWaitWork> self = weak.lock()) self->GeneratePath(target);
            },
            TweenClock::Real);
    }
    _isPathCalculating = true;
    // The answer holds this action weakly, since it can arrive after the action is destroyed.
    std::weak_ptr<CarryWorkerWaitWork> weak = weak_from_this();
    _brain->RequestPath(target, [weak](bool found) {
        const std::shared_ptr<CarryWorkerWaitWork> self = weak.lock();
        if (!self) return;
        // Cleared for a failed answer as well as a good one.
        self->_isPathCalculating = false;
        // Whatever the worker does meanwhile, it next looks for a box.
        if (!found) self->Later(RETRY_DELAY, &CarryWorkerWaitWork::TryFindUnloadArea);
    });
}

// Delays a member call behind two guards: After checks the brain and its worker, the weak pointer
// checks this action. If either is gone when the time comes, nothing runs.
TweenHandle CarryWorkerWaitWork::Later(float seconds, void (CarryWorkerWaitWork::*call)(), TweenClock clock) {
    std::weak_ptr<CarryWorkerWaitWork> weak = weak_from_this();
    return _brain->After(
        seconds,
        [weak, call] {
            if (const std::shared_ptr<CarryWorkerWaitWork> self = weak.lock()) ((*self).*call)();
        },
        clock);
}

}  // namespace halvorn
