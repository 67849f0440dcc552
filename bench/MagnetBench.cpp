/*
 * Times the money magnet's update over a field of scattered notes while the magnet has no room to
 * collect. Setup scatters pooled notes on a floor, hangs a pile and a magnet under one player
 * object, and lets the physics settle. The timed loop then moves the player along a closed path
 * and updates the magnet directly. Afterwards the same path is searched again, untimed, to report
 * how many notes lay in reach.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/MoneyMagnetToStackArea.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/framework/BoolRef.h"
#include "game/framework/IntRef.h"

namespace halvorn {
namespace {

// Used in two forms: as a layer index on the notes and in the collision settings, and as the bit
// 1u << 14 in the magnet's search mask.
constexpr int NOTE_LAYER = 14;
// Side of the square field centred on the origin, so notes land between -8 and 8 on x and z.
constexpr float FIELD_SIZE = 16.0f;

// One frame of the player's money magnet walking through a field of `count` lying notes. Its pile is
// full, the state it spends most of a trip in: each frame it searches its capsule (about 30 notes in
// reach at this density) and stops at the first note. The magnet moves between frames, so the search
// meets a different part of the field each time.
void BM_MagnetSweep(benchmark::State& state) {
    // These objects and the template are declared outside the inner block, so they outlive the
    // world whose components hold their addresses.
    ResourceSo money;
    IntRef lying;
    BoolRef alive{true};
    ObjectTemplate banknote{"Banknote", [&](GameObject& root) {
                                root.SetLayer(NOTE_LAYER);
                                root.AddComponent<BoxCollider>().SetSize({0.5f, 0.08f, 0.25f});
                                root.AddComponent<Rigidbody>().SetMass(0.1f);
                                auto& item = root.AddComponent<ResourceObject>();
                                item.ResourceData = &money;
                                item.CheckTotalSpawnCount = true;
                                item.TotalSpawnedCount = &lying;
                                root.AddComponent<CollectibleResource>();
                            }};
    {
        PhysicsSettings settings;
        // Notes ignore one another, so those that land on the same spot overlap and each can rest
        // on the floor.
        settings.Layers.SetCollide(NOTE_LAYER, NOTE_LAYER, false);
        World world;
        world.AddModule<PhysicsWorld>(world, settings);
        GameObject& floor = world.CreateObject("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0. A note spawned at
        // 0.05 with height 0.08 starts 0.01 above it.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({FIELD_SIZE + 10, 1, FIELD_SIZE + 10});

        // The fixed seed gives the same field on each run, which keeps results comparable.
        Random random(11);
        const auto count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            const Vector3 at{random.Range(-FIELD_SIZE / 2, FIELD_SIZE / 2), 0.05f,
                             random.Range(-FIELD_SIZE / 2, FIELD_SIZE / 2)};
            world.Pool().Spawn(banknote, at, Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0));
        }

        GameObject& player = world.CreateObject("Player");
        GameObject& pileObject = world.CreateObject("MoneyPile", &player.GetTransform());
        auto& capacity = pileObject.AddComponent<CapacityProviderManual>();
        // Zero capacity makes the pile full while it is still empty, so no notes need stacking
        // first.
        capacity.Capacity = 0;
        auto& pile = pileObject.AddComponent<PlayerStackArea>();
        pile.CapacityProvider = capacity.Handle<StackCapacityProvider>();
        GameObject& magnetObject = world.CreateObject("MoneyMagnet", &player.GetTransform());
        auto& magnet = magnetObject.AddComponent<MoneyMagnetToStackArea>();
        magnet.ResourceData = &money;
        magnet.CollectibleResourceLayer = 1u << NOTE_LAYER;
        magnet.Radius = 2.5f;
        magnet.PlayerIsAlive = &alive;
        magnet.TargetArea = pile.Handle<StackArea>();
        for (int i = 0; i < 25; ++i) world.Tick(0.02f);  // the notes settle on the floor

        std::vector<Vector3> path;
        for (int i = 0; i < 64; ++i) {
            // x swings within 5 and z within 4 of the centre. With a radius of 2.5 the magnet
            // reaches at most 7.5, inside the field's edge at 8.
            const float angle = static_cast<float>(i) * (2.0f * Mathf::PI / 64.0f);
            path.push_back({5.0f * std::cos(angle), 0, 5.0f * std::sin(3.0f * angle) * 0.8f});
        }
        Transform& walker = player.GetTransform();
        size_t step = 0;
        for (auto _ : state) {
            walker.SetPosition(path[step]);
            step = (step + 1) % path.size();
            // Only the magnet's own update is called; a world tick here would add the physics of
            // all the notes to the time.
            magnet.OnUpdate();
        }
        state.counters["notes lying"] = static_cast<double>(lying.Value());
        std::array<Collider*, ResourceMagnet::MAX_TARGETS> reach{};
        size_t inReach = 0;
        for (const Vector3& at : path) {
            // Uses the magnet's own radius and layer mask at each path point. A sum of 1920 over
            // the 64 points would report 30 notes per frame.
            inReach += PhysicsWorld::Of(world)->OverlapCapsule(
                at, at + Vector3::Up() * ResourceMagnet::SEARCH_HEIGHT, magnet.Radius, reach,
                magnet.CollectibleResourceLayer);
        }
        state.counters["notes found per frame"] =
            static_cast<double>(inReach) / static_cast<double>(path.size());
    }
}
BENCHMARK(BM_MagnetSweep)->Arg(500);

}  // namespace
}  // namespace halvorn
