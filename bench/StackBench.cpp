/*
 * Measures how long a frame takes while a carried pile of notes empties into the wallet. The scene
 * is built once per run with its notes pooled up front; each iteration then refills the pile off
 * the clock, starts the transfer and ticks the world until the pool has its notes back. That last
 * condition links the iterations, since a fill draws on the notes that the previous transfer
 * returned.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/framework/IntRef.h"
#include "game/player/carrying/PlayerMoneyStackToInventory.h"

namespace halvorn {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The player at home with a money pile of `notes` slots, the wallet, and pooled notes that fly as in play.
struct HomeScene {
    // Declared first because the initialisers below create their assets through it, and members
    // are initialised in declaration order.
    World world;
    ResourceSo* money = world.Assets().Create<ResourceSo>("economy/Money");
    IntRef* onTheGround = world.Assets().Create<IntRef>("economy/MoneyOnTheGround");
    ObjectTemplate* note = world.Assets().Create<ObjectTemplate>("template:items/Banknote");
    PlayerStackArea* pile = nullptr;
    PlayerMoneyStackToInventory* transfer = nullptr;
    InventoryElement* wallet = nullptr;

    explicit HomeScene(int notes) {
        world.AddModule<PhysicsWorld>(world);
        money->SaveKey = "Money";
        // The builder reads money and onTheGround through the captured this, so the scene must
        // stay at its address while notes can still be built.
        note->SetBuilder("Banknote", [this](GameObject& root) {
            root.AddComponent<BoxCollider>().SetSize({0.5f, 0.08f, 0.25f});
            root.AddComponent<Rigidbody>().SetMass(0.1f);
            auto& item = root.AddComponent<ResourceObject>();
            item.ResourceData = money;
            item.CheckTotalSpawnCount = true;
            item.TotalSpawnedCount = onTheGround;
            root.AddComponent<CollectibleResource>();
        });
        world.Pool().Prewarm(*note, static_cast<size_t>(notes));

        GameObject& floor = world.CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});

        GameObject& inventory = world.CreateObject("PlayerInventory");
        inventory.SetActive(false);
        inventory.AddComponent<PlayerInventory>();
        wallet = &world.CreateObject("Money", &inventory.GetTransform()).AddComponent<InventoryElement>();
        wallet->Data = money;
        inventory.SetActive(true);

        GameObject& player = world.CreateObject("Player");
        player.SetActive(false);
        GameObject& pileObject = world.CreateObject("MoneyPile", &player.GetTransform());
        pileObject.GetTransform().SetLocalPosition({0, 1, -0.5f});
        pile = &pileObject.AddComponent<PlayerStackArea>();
        for (int i = 0; i < notes; ++i) {
            GameObject& slot = world.CreateObject("Slot" + std::to_string(i), &pileObject.GetTransform());
            // Slots rise by 0.08, the height of a note's box, so neighbours lie one thickness
            // apart: slot 10 sits 0.8 above the pile's origin.
            slot.GetTransform().SetLocalPosition({0, 0.08f * static_cast<float>(i), 0});
            pile->Points.push_back(Ref<Transform>(&slot.GetTransform(), slot.GetHandleId()));
        }
        auto& capacity = pileObject.AddComponent<CapacityProviderManual>();
        // Equal to the number of slots, so the capacity never asks for a point that is not there.
        capacity.Capacity = notes;
        pile->CapacityProvider = capacity.Handle<StackCapacityProvider>();
        transfer = &player.AddComponent<PlayerMoneyStackToInventory>();
        transfer->StackController = pile->Handle<StackArea>();
        transfer->ResourceData = money;
        // Switched on only after the pile, its capacity and the transfer are wired together; the
        // tick then gives the new components a frame before anything is measured.
        player.SetActive(true);
        world.Tick(FRAME);
    }

    // Fills the pile as the magnet does and lets the notes settle on the player's back.
    void FillPile(int notes) {
        for (int i = 0; i < notes; ++i) {
            auto spawned = world.Pool().Spawn<ResourceObject>(*note, {0, 0.1f, 3}, Quaternion::Identity());
            spawned->GetComponent<CollectibleResource>()->Collect();
            pile->AddResource(*spawned);
        }
        // 120 frames of 1/60 s are 2 s of game time.
        for (int frame = 0; frame < 120; ++frame) world.Tick(FRAME);
    }
};

// A pile of `notes` notes emptied into the wallet: the frames from the transfer's start until the last
// note is back in the pool. Reports the time per frame while that runs.
void BM_StackTransfer(benchmark::State& state) {
    Log::SetSilenced(true);
    const auto notes = static_cast<int>(state.range(0));
    HomeScene scene(notes);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.FillPile(notes);
        state.ResumeTiming();
        scene.transfer->TransferStacks();
        // Both conditions are needed: the transfer may be over while its last notes are still on
        // their way to the pool, and those frames count too.
        while (scene.transfer->IsTransferring() ||
               scene.world.Pool().AvailableCount(*scene.note) < static_cast<size_t>(notes)) {
            scene.world.Tick(FRAME);
            ++frames;
        }
    }
    // The sum over all iterations is divided by their number: 300 frames in 3 iterations show as
    // 100.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The inverted rate is seconds per frame: 200 frames in 0.5 s of measured time are 400 per
    // second, shown as 0.0025 s.
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetSilenced(false);
}
BENCHMARK(BM_StackTransfer)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvorn
