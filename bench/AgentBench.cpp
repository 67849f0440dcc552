/*
 * Measures a frame in which many agents run their state machines. Each agent builds two states
 * from the same three kinds of action, with different goals and successors, and the actions share
 * their data through one BenchBrain. Decide switches between the states whenever its timer reaches
 * a second, and a separate offset for each agent spreads the switches over the frames.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/agents/AIBrain.h"
#include "game/agents/StateManager.h"

namespace halvorn {
namespace {

enum class BenchStates { Patrol, Chase };

}  // namespace

// A specialization has to stand in the namespace of its template, so the unnamed namespace is
// closed before it and opened again after it.
template <>
struct StateNames<BenchStates> {
    // In the order of the enumerators, Patrol being 0 and Chase 1.
    static constexpr std::string_view MEMBERS[] = {"Patrol", "Chase"};
};

namespace {

struct BenchBrain : AIBrain {
    explicit BenchBrain(StateManager& ai) : Refs(ai, ai.GetTransform(), nullptr) {}
    AIReferenceData Refs;
    Vector3 Heading;
    float Timer = 0.0f;
    int Sensed = 0;
};

// The usual shape of an agent's state: sense something, steer on the physics step, decide on a timer.
class Sense : public StateAction {
public:
    explicit Sense(std::shared_ptr<BenchBrain> brain) : _brain(std::move(brain)) {}
    void OnUpdate() override {
        if (Transform* node = _brain->Refs.Transform.Get())
            _brain->Sensed += node->Position().x > 0.0f ? 1 : 0;
    }

private:
    std::shared_ptr<BenchBrain> _brain;
};

class Steer : public StateAction {
public:
    Steer(std::shared_ptr<BenchBrain> brain, Vector3 goal) : _brain(std::move(brain)), _goal(goal) {}
    // Only the heading is worked out and no action here moves the agent, so the work stays alike
    // from frame to frame.
    void OnFixedUpdate() override {
        if (Transform* node = _brain->Refs.Transform.Get())
            _brain->Heading = (_goal - node->Position()).Normalized();
    }

private:
    std::shared_ptr<BenchBrain> _brain;
    Vector3 _goal;
};

class Decide : public StateAction {
public:
    Decide(std::shared_ptr<BenchBrain> brain, BenchStates next) : _brain(std::move(brain)), _next(next) {}
    // Both states count on the same timer; without this reset it would still stand at a second or
    // more, and the next update would change state again.
    void OnStart() override { _brain->Timer = 0.0f; }
    void OnUpdate() override {
        _brain->Timer += _brain->Refs.AI->GetWorld().GetTime().DeltaTime();
        if (_brain->Timer >= 1.0f) _brain->Refs.AI->ChangeState(_next);
    }

private:
    std::shared_ptr<BenchBrain> _brain;
    BenchStates _next;
};

class BenchAgent : public StateManager {
public:
    // Has to be set before Init runs, which copies it into the timer.
    float Offset = 0.0f;

protected:
    void Init() override {
        auto brain = std::make_shared<BenchBrain>(*this);
        RegisterState(BenchStates::Patrol, State({std::make_shared<Sense>(brain),
                                                  std::make_shared<Steer>(brain, Vector3{10, 0, 0}),
                                                  std::make_shared<Decide>(brain, BenchStates::Chase)}));
        RegisterState(BenchStates::Chase, State({std::make_shared<Sense>(brain),
                                                 std::make_shared<Steer>(brain, Vector3{-10, 0, 0}),
                                                 std::make_shared<Decide>(brain, BenchStates::Patrol)}));
        ChangeState(BenchStates::Patrol);
        // Set after ChangeState, because the start of Decide puts the timer back to 0 and would
        // wipe it.
        brain->Timer = Offset;  // staggered, so that a few agents change state in every frame
        SetActive(true);
    }
};

// One frame of `count` agents ticking their state machines (one physics step and one update), about 2%
// of them changing state in it.
void BM_StateMachines(benchmark::State& state) {
    Log::SetSilenced(true);
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& object = world.CreateObject("Agent");
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 40) - 20.0f, 0, static_cast<float>(i / 40)});
        // Offsets run from 0 to 0.98 in steps of one tick. A state lasts about 50 ticks, so of
        // 1000 agents about 20 switch in each.
        object.AddComponent<BenchAgent>().Offset = static_cast<float>(i % 50) * 0.02f;
    }
    // Keeps the work of the first tick out of the measurement.
    world.Tick(0.02f);
    for (auto _ : state) world.Tick(0.02f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StateMachines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvorn
