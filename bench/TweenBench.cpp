#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

namespace halvorn {
namespace {

// Many long, looping float tweens each writing into its own element, advanced one frame per iteration:
// the cost the tween step adds to a busy frame. Items are tweens, so the rate reads as tweens per second.
void RunTweens(benchmark::State& state, bool everyEase) {
    const auto count = static_cast<size_t>(state.range(0));
    TweenManager tweens;
    std::vector<float> values(count, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        tweens.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 30.0f + 0.01f * i)
            .SetEase(everyEase ? static_cast<Ease>(i % (static_cast<size_t>(Ease::InOutBounce) + 1))
                               : DEFAULT_EASE)
            .SetLoops(-1, LoopType::Yoyo);
    }
    tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);  // every tween begins here
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(count));
}

// The default ease, as most of the game's tweens use.
void BM_Tweens(benchmark::State& state) {
    RunTweens(state, false);
}
BENCHMARK(BM_Tweens)->Arg(10000);

// The same, spread over every ease (the trigonometric and exponential ones cost more).
void BM_TweensEveryEase(benchmark::State& state) {
    RunTweens(state, true);
}
BENCHMARK(BM_TweensEveryEase)->Arg(10000);

}  // namespace
}  // namespace halvorn
