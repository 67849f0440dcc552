/*
 * Times two physics workloads: stepping a moving crowd and querying a sphere among resting
 * colliders. Each benchmark fills its own world from a fixed seed, so the layout repeats between
 * runs. The crowd is stepped until it has settled before timing starts, and the query centres are
 * drawn in advance, which keeps setup out of the measured loops.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace halvorn {
namespace {

// Adds a box collider and no Rigidbody, so the object stays where it is placed. The position is
// the box's centre.
GameObject& StaticBox(World& world, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject& object = world.CreateObject("Box");
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return object;
}

// One physics step of a crowd: `count` upright capsule agents walking in small circles over a floor
// (each given its velocity for the step, as the movement components do), among 200 area triggers.
void BM_PhysicsStep(benchmark::State& state) {
    World world;
    auto& physics = world.AddModule<PhysicsWorld>(world);
    const auto count = static_cast<int>(state.range(0));
    // Side of the smallest square grid that holds the crowd: 1000 agents have a root of about
    // 31.6, so 32 columns and an extent of 64.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float spacing = 2.0f;
    const float extent = spacing * static_cast<float>(side);
    // Centred under the grid with its top at y = 0. The extra 10 leaves a margin of 5 on each side
    // for agents circling at the edge.
    StaticBox(world, {extent * 0.5f, -0.5f, extent * 0.5f}, {extent + 10, 1, extent + 10});
    Random random(7);
    // Each area spans y from 0 to 2, the height the agents occupy, so they walk in and out of
    // areas.
    for (int i = 0; i < 200; ++i)
        StaticBox(world, {random.Range(0.0f, extent), 1, random.Range(0.0f, extent)}, {4, 2, 4}, true);
    std::vector<Rigidbody*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject& agent = world.CreateObject("Agent");
        // The remainder picks the column and the quotient the row: with 32 columns, agent 33
        // starts at (2, 0, 2).
        agent.GetTransform().SetPosition(
            {spacing * static_cast<float>(i % side), 0, spacing * static_cast<float>(i / side)});
        auto& capsule = agent.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        // Half the height of 1.8, which puts the capsule's lowest point at the object's own
        // position.
        capsule.SetCenter({0, 0.9f, 0});
        auto& body = agent.AddComponent<Rigidbody>();
        // Locks tipping about x and z but leaves turning about y free.
        body.SetConstraints(FREEZE_ROTATION_X | FREEZE_ROTATION_Z);
        agents.push_back(&body);
    }
    float time = 0;
    auto step = [&] {
        time += 0.02f;
        for (size_t i = 0; i < agents.size(); ++i) {
            // Speed 2 at 2 radians per second gives a circle of radius 1. Adding the index puts
            // neighbours out of phase, so the crowd does not move as one block.
            const float heading = time * 2.0f + static_cast<float>(i);
            // The vertical speed is carried over, as overwriting it would cancel the fall that
            // gravity has built up.
            const float fall = agents[i]->Velocity().y;
            agents[i]->SetVelocity({2.0f * std::cos(heading), fall, 2.0f * std::sin(heading)});
        }
        physics.SimulatePhysics(0.02f);
    };
    // Fifty steps of 0.02 are one simulated second.
    for (int i = 0; i < 50; ++i) step();  // settled on the floor, contacts and areas entered
    for (auto _ : state) step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A sensor's sphere query among `count` colliders of every kind, into a fixed buffer.
void BM_OverlapSphere(benchmark::State& state) {
    World world;
    auto& physics = world.AddModule<PhysicsWorld>(world);
    const auto count = static_cast<int>(state.range(0));
    Random random(11);
    for (int i = 0; i < count; ++i) {
        const Vector3 at{random.Range(0.0f, 100.0f), random.Range(0.0f, 2.0f), random.Range(0.0f, 100.0f)};
        GameObject& object = world.CreateObject("Thing");
        object.GetTransform().SetPosition(at);
        // Kinds alternate by index, so 2000 objects give 500 of each. The last kind is a trigger
        // sphere left at its default radius.
        switch (i % 4) {
            case 0:
                object.AddComponent<BoxCollider>().SetSize({1, 1, 1});
                break;
            case 1:
                object.AddComponent<SphereCollider>().SetRadius(0.5f);
                break;
            case 2:
                object.AddComponent<CapsuleCollider>().SetRadius(0.4f);
                break;
            default:
                object.AddComponent<SphereCollider>().SetTrigger(true);
                break;
        }
    }
    std::array<Vector3, 64> centres;
    // Centres stay 5 away from the field's sides, so a query of radius 4 never reaches past them
    // on x or z.
    for (Vector3& centre : centres) centre = {random.Range(5.0f, 95.0f), 1, random.Range(5.0f, 95.0f)};
    std::array<Collider*, 15> buffer{};
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        found += physics.OverlapSphere(centres[next++ % centres.size()], 4.0f, buffer);
        benchmark::DoNotOptimize(buffer);
    }
    state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvorn
