#include <benchmark/benchmark.h>

#include "bench/swarm/SwarmScenario.h"
#include "engine/core/Log.h"

namespace halvorn {
namespace {

// One step of the swarm scenario per iteration, from its set-up on, for as many steps as the program is
// timed over (30 s of the fight): the first paths, the walk in and the crowds round the targets weigh
// in the figure as they do in the program's.
void BM_Swarm(benchmark::State& state) {
    Log::SetSilenced(true);
    swarm::SwarmScenario scenario(static_cast<int>(state.range(0)));
    if (!scenario.HasNavMesh()) {
        state.SkipWithError("the field's navmesh did not build");
        return;
    }
    for (auto _ : state) scenario.Step();
    state.counters["kills"] = static_cast<double>(scenario.Kills());
    state.counters["shots"] = static_cast<double>(scenario.Shots());
}
BENCHMARK(BM_Swarm)->Arg(300)->Arg(1000)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvorn
