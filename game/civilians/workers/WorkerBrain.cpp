/*
 * Gives worker actions guarded access to their worker. Lookups go through the handles in
 * WorkerRefs and may come back null. Path answers and delayed calls hold the brain weakly and run
 * only if it still exists and its agent is switched on.
 */
#include "game/civilians/workers/WorkerBrain.h"

#include "engine/nav/Seeker.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/StateManager.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"

namespace halvorn {

StateManager* WorkerBrain::Agent() {
    return WorkerRefs().AI.Get();
}

World* WorkerBrain::GetWorld() {
    StateManager* agent = Agent();
    return agent != nullptr ? &agent->GetWorld() : nullptr;
}

CarryWorkerStackArea* WorkerBrain::Stack() {
    return WorkerRefs().ResourceStackArea.Get();
}

bool WorkerBrain::IsLive() {
    const StateManager* agent = Agent();
    return agent != nullptr && agent->IsActiveAndEnabled();
}

void WorkerBrain::ChangeState(StateKey state) {
    if (StateManager* agent = Agent()) agent->ChangeState(state);
}

void WorkerBrain::RequestPath(Vector3 target, std::function<void(bool found)> onAnswer) {
    Seeker* seeker = WorkerRefs().AISeeker.Get();
    const ::halvorn::Transform* self = WorkerRefs().Transform.Get();
    // No request is made here, so onAnswer is not called either.
    if (seeker == nullptr || self == nullptr) return;
    std::weak_ptr<WorkerBrain> weak = weak_from_this();
    seeker->RequestPath(self->Position(), target, [weak, onAnswer = std::move(onAnswer)](PathResult result) {
        const std::shared_ptr<WorkerBrain> brain = weak.lock();
        // A worker that is merely switched off drops the answer too, and onAnswer does not run.
        if (!brain || !brain->IsLive()) return;
        const bool found = !result.Error && !result.Corners.empty();
        if (found) {
            // Corners and index change together, since the index counts into the corners; a failed
            // answer leaves the old path in place.
            brain->Path().CurrentPath = std::move(result.Corners);
            brain->Path().CurrentPathIndex = 0;
        }
        if (onAnswer) onAnswer(found);
    });
}

void WorkerBrain::DropPath() {
    Path().CurrentPath.reset();
    Path().CurrentPathIndex = 0;
    Path().ReachTarget = false;
}

TweenHandle WorkerBrain::After(float seconds, std::function<void()> call, TweenClock clock) {
    World* world = GetWorld();
    if (world == nullptr) return {};
    std::weak_ptr<WorkerBrain> weak = weak_from_this();
    return world->Tweens().DelayedCall(
        seconds,
        [weak, call = std::move(call)] {
            // Tested when the delay ends, not when it starts: a worker switched off and on again
            // in between still gets the call.
            const std::shared_ptr<WorkerBrain> brain = weak.lock();
            if (brain && brain->IsLive()) call();
        },
        clock);
}

}  // namespace halvorn
