#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"

namespace halvorn {
namespace {

// What an enemy's attack and feet call from their clips.
class StrikeCounter : public Component {
public:
    static inline int64_t Calls = 0;

    void HitBegin() { ++Calls; }
    void HitEnd() { ++Calls; }
    void Footstep() { ++Calls; }

    static void Reflect(TypeBuilder<StrikeCounter>& builder) {
        builder.Operation("HitBegin", &StrikeCounter::HitBegin)
            .Operation("HitEnd", &StrikeCounter::HitEnd)
            .Operation("Footstep", &StrikeCounter::Footstep);
    }
};

// An enemy's controller: idle and walk loops, an attack from any state on a trigger that plays to its
// end, with events on the attack and on every step.
constexpr const char* ENEMY_CONTROLLER = R"({"type": "AnimatorController", "fields": {
    "Parameters": [{"Name": "Walk", "Type": "Bool"}, {"Name": "Speed", "Type": "Float"},
                   {"Name": "Hit", "Type": "Trigger"}, {"Name": "HitIndex", "Type": "Int"}],
    "States": [
        {"Name": "Idle", "Length": 1.2, "Loop": true},
        {"Name": "Walk", "Length": 0.8, "Loop": true, "Events": [
            {"Time": 0.2, "Operation": "Footstep"}, {"Time": 0.6, "Operation": "Footstep"}]},
        {"Name": "Attack", "Length": 0.5, "Events": [
            {"Time": 0.15, "Operation": "HitBegin"}, {"Time": 0.4, "Operation": "HitEnd"}]}],
    "Transitions": [
        {"From": "Idle", "To": "Walk", "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
        {"From": "Walk", "To": "Idle", "Conditions": [{"Parameter": "Walk", "Mode": "IfNot"}]},
        {"From": "*", "To": "Attack", "Conditions": [{"Parameter": "Hit", "Mode": "If"}]},
        {"From": "Attack", "To": "Walk", "ExitTime": 1, "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
        {"From": "Attack", "To": "Idle", "ExitTime": 1}]}})";

// `count` enemies, half of them walking, each attacking once a second at its own moment; one iteration
// is one frame in which the game sets their parameters (by id) and the animators play.
void BM_Animators(benchmark::State& state) {
    Log::SetSilenced(true);
    const int count = static_cast<int>(state.range(0));
    TypeRegistry registry;
    RegisterGameTypes(registry);
    registry.Register<StrikeCounter>("StrikeCounter");
    std::optional<World> world(std::in_place);
    ContentReport report;
    ContentLoader(*world, registry).LoadLibrary({{"data/anim/Enemy.json", ENEMY_CONTROLLER}}, report);
    auto* controller = world->Assets().Find<AnimatorController>("anim/Enemy");
    if (!report.Empty() || controller == nullptr) {
        state.SkipWithError(report.ToString().c_str());
        return;
    }

    std::vector<Animator*> animators;
    for (int i = 0; i < count; ++i) {
        GameObject& enemy = world->CreateObject("Enemy");
        enemy.AddComponent<StrikeCounter>();
        Animator& animator = enemy.AddComponent<Animator>();
        animator.SetController(controller);
        animator.SetBool("Walk", i % 2 == 0);
        animators.push_back(&animator);
    }
    const int32_t speed = Animator::StringToHash("Speed");
    const int32_t hit = Animator::StringToHash("Hit");
    const int32_t hitIndex = Animator::StringToHash("HitIndex");
    constexpr int FRAMES_PER_SECOND = 60;
    int frame = 0;
    auto play = [&] {
        for (int i = 0; i < count; ++i) {
            animators[i]->SetFloat(speed, 0.5f + 0.001f * static_cast<float>((frame + i) % 100));
            if ((frame + i) % FRAMES_PER_SECOND == 0) {
                animators[i]->SetInteger(hitIndex, i % 3);
                animators[i]->SetTrigger(hit);
            }
        }
        world->Tick(1.0f / FRAMES_PER_SECOND);
        ++frame;
    };
    for (int i = 0; i < 2 * FRAMES_PER_SECOND; ++i) play();  // every enemy in its cycle

    StrikeCounter::Calls = 0;
    for (auto _ : state) play();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
    state.counters["events_per_frame"] =
        static_cast<double>(StrikeCounter::Calls) / static_cast<double>(state.iterations());
    world.reset();
}
BENCHMARK(BM_Animators)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvorn
