#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyPointHolder.h"
#include "game/framework/BoolRef.h"

namespace halvorn {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The content folder: the first "assets" with a project file above the program or the working folder
// (the program is run from the build folder or the source tree).
std::filesystem::path FindAssets() {
    std::error_code error;
    for (std::filesystem::path start : {std::filesystem::read_symlink("/proc/self/exe", error).parent_path(),
                                        std::filesystem::current_path(error)}) {
        for (std::filesystem::path folder = start; !folder.empty(); folder = folder.parent_path()) {
            if (std::filesystem::exists(folder / "assets/project.json", error)) return folder / "assets";
            if (folder == folder.parent_path()) break;
        }
    }
    return "assets";
}

// Base 1's field as the enemies see it: the compound wall at z 14 with four turret points in front of
// it, the field up to z 74, and the six spawn points of the content plan. The game's own zombie
// template, the player inside the base.
class Field {
public:
    explicit Field(int enemies) {
        RegisterGameTypes(_registry);
        const ContentSource source = ContentSource::FromDirectory(FindAssets());
        ContentReport report;
        const ProjectSettings settings = LoadProjectSettings(source, _registry, report);
        _world.emplace(WorldSettings{.Seed = 3, .FixedDeltaTime = settings.FixedStep});
        World& world = *_world;
        world.AddModule<PhysicsWorld>(world, PhysicsSettingsOf(settings));
        world.AddModule<NavModule>(world);
        ContentLoader(world, _registry, &settings).LoadLibrary(source, report);

        NavGeometry geometry;
        geometry.AddWalkableBox({0, -0.5f, 44}, {40, 0.5f, 32});
        world.CreateObject("Scan").AddComponent<NavScan>(NavSettings{}, std::move(geometry));
        GameObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 44});
        ground.AddComponent<BoxCollider>().SetSize({80, 1, 64});

        auto& turrets = world.CreateObject("Turrets").AddComponent<EnemyPointHolder>();
        for (const float x : {-12.0f, -5.0f, 5.0f, 12.0f}) {
            GameObject& stand = world.CreateObject("Stand");
            stand.GetTransform().SetPosition({x, 0, 13});
            GameObject& point = world.CreateObject("EnemyPoint");
            point.GetTransform().SetPosition({x, 0, 18});
            turrets.Stands.push_back(stand.Handle());
            turrets.EnemyPoints.push_back(Ref<Transform>(&point.GetTransform(), point.GetHandleId()));
        }

        const auto* zombie = world.Assets().Find<ObjectTemplate>("template:enemies/Zombie");
        if (zombie == nullptr) return;
        const Vector3 points[] = {{-28, 0, 50}, {-14, 0, 54}, {14, 0, 54},
                                  {28, 0, 50},  {-28, 0, 35}, {28, 0, 35}};
        for (int i = 0; i < enemies; ++i) {
            const Vector3 offset{static_cast<float>(i % 7) - 3.0f, 0, static_cast<float>(i / 7 % 7) - 3.0f};
            const Ref<EnemyAIController> enemy = world.Pool().Spawn<EnemyAIController>(
                *zombie, points[i % 6] + offset, Quaternion::Identity());
            if (!enemy) continue;
            enemy->TurretHolder = turrets.Handle<ITurretHolder>();
            enemy->SetActive(true);
        }
        // Paths asked for and answered; the swarm is on its way.
        world.Advance(1.0f, FRAME);
    }

    World& GetWorld() { return *_world; }

private:
    TypeRegistry _registry;
    std::optional<World> _world;
};

void BM_EnemySwarm(benchmark::State& state) {
    Log::SetSilenced(true);
    Field field(static_cast<int>(state.range(0)));
    World& world = field.GetWorld();
    for (auto _ : state) world.Tick(FRAME);
    state.counters["enemies"] = static_cast<double>(world.FindObjectsOfType<EnemyAIController>().size());
}
BENCHMARK(BM_EnemySwarm)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace halvorn

BENCHMARK_MAIN();
