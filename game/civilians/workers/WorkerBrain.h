#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/agents/AIBrain.h"
#include "game/agents/StateKey.h"

namespace halvorn {

class CarryWorkerStackArea;
class Seeker;
class UpgradableSo;
class WorkerAnimationController;
class World;

// What the carry worker and the money worker share: the collaborators their walking needs, the path
// they walk, and the deferred calls of their actions.
class WorkerBrain : public AIBrain, public std::enable_shared_from_this<WorkerBrain> {
public:
    struct WorkerReferences : AIReferenceData {
        WorkerReferences(StateManager& ai, ::halvorn::Transform& transform, Rigidbody* rb)
            : AIReferenceData(ai, transform, rb) {}

        Ref<Seeker> AISeeker;
        Ref<WorkerAnimationController> Animator;
        // The walking speed, in units per second.
        UpgradableSo* SpeedUpgradable = nullptr;
        Ref<CarryWorkerStackArea> ResourceStackArea;
    };

    struct PathCache {
        std::optional<std::vector<Vector3>> CurrentPath;
        bool ReachTarget = false;
        int32_t CurrentPathIndex = 0;
    };

    virtual WorkerReferences& WorkerRefs() = 0;
    virtual PathCache& Path() = 0;

    // None once the worker is gone.
    StateManager* Agent();
    World* GetWorld();
    CarryWorkerStackArea* Stack();
    // Whether deferred work may still touch the worker: it exists, and is switched on.
    bool IsLive();
    void ChangeState(StateKey state);

    // Asks the seeker for a path from where the worker stands. A path with corners replaces the current
    // one (index 0); `onAnswer` then hears whether one came. An answer that arrives after the worker is
    // gone is dropped.
    void RequestPath(Vector3 target, std::function<void(bool found)> onAnswer = {});
    void DropPath();

    // Runs `call` after `seconds` on `clock`, unless the worker is gone or switched off by then.
    TweenHandle After(float seconds, std::function<void()> call, TweenClock clock = TweenClock::Game);
};

}  // namespace halvorn
