#include <benchmark/benchmark.h>

#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"

namespace halvorn {
namespace {

class Spinner : public Component {
public:
    float Angle = 0;
    void OnUpdate() override { Angle += GetWorld().GetTime().DeltaTime(); }
};

// One frame of a world in which `count` components update (nothing else happens in the frame).
void BM_FrameTick(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("Spinner").AddComponent<Spinner>();
    world.Tick(1.0f / 60.0f);  // first frames: starts
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameTick)->Arg(10000);

class Item : public Component {
public:
    int Uses = 0;
    void OnEnable() override { ++Uses; }
};

// Taking an instance out of the pool (placed under a stack node) and giving it back.
void BM_PoolTakeReturn(benchmark::State& state) {
    World world;
    ObjectTemplate item("Item", [](GameObject& root) {
        root.AddComponent<Item>();
        root.GetWorld().CreateObject("Model", &root.GetTransform());
    });
    GameObject& stack = world.CreateObject("Stack");
    world.Pool().Prewarm(item, 16);
    for (auto _ : state) {
        Ref<GameObject> taken =
            world.Pool().Spawn(item, Vector3{1, 0, 2}, Quaternion::Identity(), &stack.GetTransform());
        world.Pool().Return(*taken);
        benchmark::DoNotOptimize(taken);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolTakeReturn);

class Scenery : public Component {};
class Beacon : public Component, public LiveListed<Beacon> {};

// A scene of `count` objects of which one in a hundred carries a Beacon, half of those a level down.
void BuildBeaconScene(World& world, int count) {
    GameObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) group = &world.CreateObject("Group");
        GameObject& object = world.CreateObject("Thing", i % 2 == 0 ? nullptr : &group->GetTransform());
        object.AddComponent<Scenery>();
        if (i % 100 == 0 || i % 100 == 51) object.AddComponent<Beacon>();
    }
}

// Every Beacon in scene order, read from the live list...
void BM_LiveList(benchmark::State& state) {
    World world;
    BuildBeaconScene(world, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.LiveObjectsOfType<Beacon>());
}
BENCHMARK(BM_LiveList)->Arg(10000);

// ...and found by searching the scene, as before the lists.
void BM_FindObjectsOfType(benchmark::State& state) {
    World world;
    BuildBeaconScene(world, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectsOfType<Beacon>());
}
BENCHMARK(BM_FindObjectsOfType)->Arg(10000);

}  // namespace
}  // namespace halvorn
