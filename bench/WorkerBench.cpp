#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CollectorAIController.h"
#include "game/civilians/workers/CollectorBrain.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "tests/support/AllocationCounter.h"

// The counting allocator of the tests, for this program only: it shows that a search allocates nothing.
#include "tests/support/AllocationCounter.cpp"  // NOLINT(bugprone-suspicious-include)

namespace halvorn {
namespace {

constexpr int NOTE_LAYER = 14;
constexpr float FIELD_SIZE = 40.0f;
constexpr float SEARCH_RADIUS = 12.0f;

// The money worker's look around itself, among `count` notes lying over a 40 x 40 m field: the ten
// things nearest to it within its radius, and the first of them it may take. The worker stands at a
// different point for each look, as it does while it walks.
void BM_CollectorSearch(benchmark::State& state) {
    ResourceSo money;
    ObjectTemplate banknote{"Banknote", [&](GameObject& root) {
                                root.SetLayer(NOTE_LAYER);
                                root.AddComponent<BoxCollider>().SetSize({0.5f, 0.08f, 0.25f});
                                root.AddComponent<Rigidbody>().SetMass(0.1f);
                                root.AddComponent<ResourceObject>().ResourceData = &money;
                                root.AddComponent<CollectibleResource>();
                            }};
    PhysicsSettings settings;
    settings.Layers.SetCollide(NOTE_LAYER, NOTE_LAYER, false);
    World world;
    world.AddModule<PhysicsWorld>(world, settings);
    GameObject& floor = world.CreateObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({FIELD_SIZE + 10, 1, FIELD_SIZE + 10});
    Random random(5);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const Vector3 at{random.Range(-FIELD_SIZE / 2, FIELD_SIZE / 2), 0.05f,
                         random.Range(-FIELD_SIZE / 2, FIELD_SIZE / 2)};
        world.Pool().Spawn(banknote, at, Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0));
    }

    GameObject& worker = world.CreateObject("MoneyWorker");
    worker.SetActive(false);
    GameObject& load = world.CreateObject("Load", &worker.GetTransform());
    auto& stack = load.AddComponent<CarryWorkerStackArea>();
    auto& controller = worker.AddComponent<CollectorAIController>();
    controller.ResourceStackArea = stack.Handle<CarryWorkerStackArea>();
    controller.ResourceData = &money;
    controller.CollectibleResourceLayer = 1u << NOTE_LAYER;
    controller.Radius = SEARCH_RADIUS;
    worker.SetActive(true);
    for (int i = 0; i < 25; ++i) world.Tick(0.02f);  // the notes settle; the worker builds its brain
    CollectorBrain& brain = *controller.Brain();
    // The query's own scratch grows on its first use.
    brain.DetectMoney();

    std::vector<Vector3> stands;
    for (int i = 0; i < 64; ++i)
        stands.push_back({random.Range(-12.0f, 12.0f), 0, random.Range(-12.0f, 12.0f)});
    size_t allocations = 0;
    size_t looks = 0;
    size_t found = 0;
    size_t next = 0;
    for (auto _ : state) {
        worker.GetTransform().SetPosition(stands[next]);
        next = (next + 1) % stands.size();
        const testing::ScopedAllocationCount counting;
        Vector3 target;
        const size_t detected = brain.DetectMoney();
        found += brain.FirstCollectible(detected, target) ? 1 : 0;
        benchmark::DoNotOptimize(target);
        allocations += counting.Count();
        ++looks;
    }
    state.counters["allocations_per_search"] = static_cast<double>(allocations) / static_cast<double>(looks);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(looks);
}
BENCHMARK(BM_CollectorSearch)->Arg(500);

}  // namespace
}  // namespace halvorn
