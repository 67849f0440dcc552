/*
 * Checks the worker content in the project's own assets folder rather than objects built by test
 * helpers. The fixture loads settings and library into a fresh world, and each test first requires
 * the shared report to be empty, since a loading problem would make later results meaningless. One
 * test reads the layer collision table; the other loads a small scene written as JSON and lets a
 * templated worker carry bullet packs from a table to a box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"
#include "game/civilians/workers/CarryWorkerAI.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStates.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/stacks/BulletDeliveryArea.h"

namespace halvorn {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The game's own content folder, read the way the game reads it.
class WorkerContent : public ::testing::Test {
protected:
    TypeRegistry registry;
    ContentSource source = ContentSource::FromDirectory(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets");
    ContentReport report;
    ProjectSettings settings;
    // Declared ahead of the world and open before the constructor body runs, so messages logged
    // while loading are captured too.
    LogCapture log;
    // Optional because it can only be built once the settings are read. As the last member it is
    // destroyed first, while the registry and settings it was loaded with still exist.
    std::optional<World> world;

    // The order matters: types are registered before anything is read with them, the settings
    // supply the fixed step and physics setup, and both modules are in place before the library
    // loads.
    WorkerContent() {
        RegisterGameTypes(registry);
        settings = LoadProjectSettings(source, registry, report);
        world.emplace(WorldSettings{.FixedDeltaTime = settings.FixedStep});
        world->AddModule<PhysicsWorld>(*world, PhysicsSettingsOf(settings));
        world->AddModule<NavModule>(*world);
        ContentLoader(*world, registry, &settings).LoadLibrary(source, report);
    }
    // Takes just the JSON array of objects and wraps it as a scene. Problems go into the same
    // report as the library's, so one check afterwards covers both.
    void LoadScene(const std::string& objects) {
        ContentLoader(*world, registry, &settings)
            .LoadScene({"scenes/Workers.json", R"({"objects": )" + objects + "}"}, report);
    }
    std::string Logged() const {
        std::string lines;
        for (const LogEntry& entry : log.Entries())
            lines += Log::FormatLine(entry.Level, entry.Message, entry.Context) + "\n";
        return lines;
    }
    // Advances in whole frames and rounds up, so 3 seconds is about 180 ticks.
    void Seconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += FRAME) world->Tick(FRAME);
    }
};

TEST_F(WorkerContent, WorkersMeetOnlyTheFloorsAndTheWalls) {
    ASSERT_TRUE(report.Empty()) << report.ToString();
    const std::optional<int> worker = settings.FindLayer("Worker");
    // Comparing the optional itself also fails when the layer is missing, so the dereferences
    // below never meet an empty one.
    ASSERT_EQ(worker, 20);
    for (const char* touched : {"Default", "Ground", "Wall"}) {
        SCOPED_TRACE(touched);
        EXPECT_TRUE(settings.LayersCollide(*worker, *settings.FindLayer(touched)));
    }
    // Worker is in this list as well: workers walk through one another.
    for (const char* passed : {"Player", "Enemy", "Soldier", "Civilian", "Collectible", "Projectile",
                               "Turret", "Boss", "PlayerTrigger", "EnemyTrigger", "Worker"}) {
        SCOPED_TRACE(passed);
        const std::optional<int> other = settings.FindLayer(passed);
        ASSERT_TRUE(other.has_value());
        // Asked both ways round, so that a rule entered for only one order of the pair is caught.
        EXPECT_FALSE(settings.LayersCollide(*worker, *other));
        EXPECT_FALSE(settings.LayersCollide(*other, *worker));
    }
}

TEST_F(WorkerContent, ACarryWorkerFromItsTemplateFillsABoxFromTheTableOnceSwitchedOn) {
    // Ten slots, 0.3 apart in height from 0 to 2.7, match the box's capacity of 10. The second
    // string holds the references to them for the Points field, with a comma before each entry but
    // the first.
    std::string slots;
    std::string points;
    for (int i = 0; i < 10; ++i) {
        slots += std::string(i ? ", " : "") + R"({"id": "slot)" + std::to_string(i) +
                 R"(", "position": [0, )" + std::to_string(0.3 * i) + ", 0]}";
        points += std::string(i ? ", " : "") + "\"#slot" + std::to_string(i) + "\"";
    }
    // The ground block is 1 high and centred at -0.5, which puts its top at height 0, where the
    // worker stands. The worker starts outside the table's trigger, whose west side is at x =
    // -7.5, so it has to walk there to load.
    LoadScene(R"([
        {"id": "ground", "layer": "Ground", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"Size": [40, 1, 40], "Navigation": "Walkable"}}]},
        {"id": "navigation", "components": [{"type": "NavScan"}]},
        {"id": "table", "position": [-6, 0, 4], "components": [
            {"type": "BoxCollider", "fields": {"Size": [3, 2, 3], "Center": [0, 1, 0], "IsTrigger": true}},
            {"type": "EndlessPickupArea", "fields": {"ObjectToSpawn": "template:items/BulletPack"}}],
         "children": [{"id": "gather", "position": [0, 0, -1.5]}]},
        {"id": "box", "position": [0, 0, 10.5], "components": [
            {"type": "BoxCollider", "fields": {"Size": [2, 2, 2], "Center": [0, 1, 0], "IsTrigger": true}},
            {"type": "BulletDeliveryArea", "fields": {"Points": [)" +
              points + R"(], "CapacityProvider": "#box/CapacityProviderManual"}},
            {"type": "CapacityProviderManual", "fields": {"Capacity": 10}}],
         "children": [)" +
              slots + R"(]},
        {"id": "worker", "template": "template:civilians/CarryWorker", "position": [-8, 0, 2.5]}
    ])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // The object is looked up as CarryWorker, although its id in the scene is worker.
    GameObject* object = world->FindObject("CarryWorker");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Layer(), 20);
    auto* worker = object->GetComponent<CarryWorkerAI>();
    ASSERT_NE(worker, nullptr);
    const auto* capacity = world->Assets().Find<UpgradableSo>("upgrades/WorkerCapacity");
    ASSERT_NE(capacity, nullptr);
    const CarryWorkerStackArea* load = worker->ResourceStackArea.Get();
    ASSERT_NE(load, nullptr);
    // Compared with the upgrade asset rather than a fixed number, so retuning the capacity in the
    // content does not break the test.
    EXPECT_EQ(load->Capacity(), static_cast<int32_t>(capacity->CurrentValue()));
    EXPECT_EQ(worker->SpeedUpgradable, world->Assets().Find<UpgradableSo>("upgrades/WorkerSpeed"));

    // Left off, it has decided where to go, and goes nowhere.
    Seconds(3);
    EXPECT_FALSE(worker->IsActive());
    EXPECT_EQ(load->CountInStack, 0);

    worker->SetActive(true);
    const auto* box = world->FindObject("box")->GetComponent<BulletDeliveryArea>();
    Seconds(30);
    // At least one full load, not exactly one: 30 seconds may be enough for the worker to start on
    // another.
    EXPECT_GE(box->CountInStack, load->Capacity()) << Logged();
    // Counts errors since the fixture was built, so those raised while loading fail the test too.
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
}

}  // namespace
}  // namespace halvorn
