#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"
#include "game/weapons/PrjMoveBhvDirectional.h"
#include "game/weapons/ProjectileHitController.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {
namespace {

constexpr int ENEMY_LAYER = 8;
// Frames a volley flies before it is fired again from the start, so the rays stay as long as a real
// bullet's (a few seconds of flight).
constexpr int FRAMES_PER_VOLLEY = 100;

class BenchHealth : public HealthBase {
public:
    void OnDied(float, Vector3) override {}

protected:
    void OnTakeDamage(Vector3) override {}
};

// Live bullets flying through a field of enemies in rows beside their lanes: every ray is cast each frame
// against a broadphase holding the enemies, and none of them is struck, so the count stays the same.
void BM_Projectiles(benchmark::State& state) {
    Log::SetSilenced(true);
    World world;
    world.AddModule<PhysicsWorld>(world);
    for (int i = 0; i < 60; ++i) {
        GameObject& enemy = world.CreateObject("Enemy" + std::to_string(i));
        enemy.SetLayer(ENEMY_LAYER);
        enemy.GetTransform().SetPosition(
            {static_cast<float>(i % 10) * 4.0f + 1.0f, 1, static_cast<float>(i / 10) * 4.0f});
        enemy.AddComponent<BoxCollider>().SetSize({1, 2, 1});
        enemy.AddComponent<BenchHealth>();
    }
    auto& data = *world.Assets().Create<WeaponSo>("weapons/Bench");
    data.ProjectileSpeed = 10.0f;
    data.Damage = 1;
    data.HitLayers = 1u << ENEMY_LAYER;
    auto& bullet = *world.Assets().Create<ObjectTemplate>("templates/Bullet", "Bullet", [](GameObject& root) {
        root.AddComponent<PrjMoveBhvDirectional>();
        root.AddComponent<ProjectileHitController>().Lifetime = 1000.0f;
    });

    const auto count = static_cast<int>(state.range(0));
    std::vector<Ref<ProjectileHitController>> shots;
    auto fire = [&] {
        for (Ref<ProjectileHitController>& shot : shots) {
            if (shot) world.Pool().Return(*shot);
        }
        shots.clear();
        for (int i = 0; i < count; ++i) {
            const Vector3 start{static_cast<float>(i % 20) * 2.0f, 1,
                                -10.0f + static_cast<float>(i / 20) * 0.1f};
            shots.push_back(
                world.Pool().Spawn<ProjectileHitController>(bullet, start, Quaternion::Identity()));
            shots.back()->Data = &data;
        }
        world.Tick(0.02f);
    };
    fire();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == FRAMES_PER_VOLLEY) {
            state.PauseTiming();
            fire();
            frames = 0;
            state.ResumeTiming();
        }
        world.Tick(0.02f);
    }
    size_t live = 0;
    for (const Ref<ProjectileHitController>& shot : shots) live += shot ? 1 : 0;
    state.counters["live"] = static_cast<double>(live);
}

BENCHMARK(BM_Projectiles)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvorn
