#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"

namespace halvorn {
namespace {

// A scene of `count` objects in groups of four (a root and three children), each with an observer whose
// response list calls into the next object and a raiser of a game event.
std::string BenchScene(int count) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < count; ++i) {
        const std::string id = "o" + std::to_string(i);
        const std::string next = "o" + std::to_string((i + 1) % count);
        const bool root = i % 4 == 0;
        if (root && i > 0) text += "]},\n";
        text += root ? "{" : (i % 4 == 1 ? "{" : ",{");
        text += R"("id": ")" + id + R"(", "name": "Object )" + std::to_string(i) +
                R"(", "position": [1.5, 0, -2], "rotation": [0, 90, 0], "components": [
  {"type": "ValueObserver", "fields": {"Reference": "asset:values/Level", "HasCondition": true,
    "ResponseIfNumberComparison": "GreaterOrEqual", "CompareToValueInt": 3, "OnReferenceChanged": [
      {"target": "#)" +
                next + R"(/EventRaiser", "op": "RaiseEvent"},
      {"target": "#)" +
                id + R"(", "op": "SetActive", "arg": false}]}},
  {"type": "EventRaiser", "fields": {"GEvent": "asset:events/Boss", "Delay": 0.5, "Type": "KeyDown", "Key": "Space"}}])";
        text += root ? ", \"children\": [" : "}";
    }
    text += "]}\n]}";
    return text;
}

// A scene of `count` roots side by side, each raising a game event: the shape of a generated level.
std::string FlatBenchScene(int count) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ",\n";
        text += R"({"id": "o)" + std::to_string(i) + R"(", "name": "Object", "position": [1.5, 0, -2],
  "components": [{"type": "EventRaiser", "fields": {"GEvent": "asset:events/Boss", "Delay": 0.5}}]})";
    }
    text += "\n]}";
    return text;
}

void LoadScene(benchmark::State& state, const std::string& text) {
    Log::SetSilenced(true);
    TypeRegistry registry;
    RegisterGameTypes(registry);
    const ContentFile scene{"scenes/Bench.json", text};
    const std::vector<ContentFile> library{{"data/values/Level.json", R"({"type": "IntRef"})"},
                                           {"data/events/Boss.json", R"({"type": "GameEvent"})"}};
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<World> world(std::in_place);
        ContentReport report;
        ContentLoader loader(*world, registry);
        loader.LoadLibrary(library, report);
        state.ResumeTiming();

        std::vector<GameObject*> roots = loader.LoadScene(scene, report);

        state.PauseTiming();
        if (!report.Empty() || roots.empty()) state.SkipWithError(report.ToString().c_str());
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = static_cast<double>(scene.Text.size());
}

// Loading grows linearly with the object count: 50000 objects take about ten times what 5000 do.
void BM_LoadScene(benchmark::State& state) {
    LoadScene(state, BenchScene(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadScene)->Arg(2000)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LoadFlatScene(benchmark::State& state) {
    LoadScene(state, FlatBenchScene(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadFlatScene)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Parsing alone, for comparison with the whole load.
void BM_ParseScene(benchmark::State& state) {
    const std::string text = BenchScene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(JsonDocument::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseScene)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvorn
