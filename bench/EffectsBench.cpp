/*
 * Measures a whole world tick that carries the effects of a crowded fight. The setup makes enemies
 * with material effects, pooled sparks that stay out of the pool and a camera rig listening to a
 * shake source. Each timed frame asks for flashes and a shake first and then ticks the world,
 * which plays them. Counters taken after the last frame show whether the load was really there.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SharedMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/presentation/effects/CameraShakeListener.h"
#include "game/presentation/effects/CameraShakeSource.h"
#include "game/presentation/effects/MaterialFX.h"
#include "game/presentation/effects/ParticleDespawner.h"

namespace halvorn {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// One frame of a big fight's effects: 300 enemies flashing from hits (a new flash starts as soon as
// the last one ends), 100 spent effects waiting for their time to go back to the pool, and a camera
// shaken every frame.
void BM_EffectsFrame(benchmark::State& state) {
    Log::SetSilenced(true);
    World world;
    SharedMaterial& flashing = *world.Assets().Create<SharedMaterial>("effects/Flashing");
    std::vector<MaterialFX*> enemies;
    for (int i = 0; i < 300; ++i) {
        GameObject& enemy = world.CreateObject("Enemy");
        enemy.GetTransform().SetPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)});
        // Two renderers each, so the 300 enemies bring 600 that a flash has to deal with.
        for (const char* part : {"Body", "Head"})
            world.CreateObject(part, &enemy.GetTransform()).AddComponent<MeshRenderer>();
        MaterialFX& effects = enemy.AddComponent<MaterialFX>();
        effects.FlashingMaterial = &flashing;
        enemies.push_back(&effects);
    }
    ObjectTemplate spark{"Spark", [](GameObject& root) {
                             auto& particles = root.AddComponent<ParticleSystem>();
                             particles.Looping = true;
                             // Looping without emission keeps the system running but draws no
                             // particles, which leaves the wait itself as the cost.
                             particles.EmissionRate = 0.0f;
                             auto& despawner = root.AddComponent<ParticleDespawner>();
                             despawner.DespawnOn = StopType::TimeAfterSpawn;
                             // A million seconds is 60 million frames at this step, so no spark
                             // goes back during the run.
                             despawner.Time = 1.0e6f;
                         }};
    for (int i = 0; i < 100; ++i) world.Pool().Spawn(spark, Vector3::Zero(), Quaternion::Identity());

    NoiseProfile& profile = *world.Assets().Create<NoiseProfile>("camera/Shake");
    profile.Position[0] = {0.2f, 8.0f};
    CameraShakeSource& shake = *world.Assets().Create<CameraShakeSource>("camera/TurretShake");
    // Lasts about 18 frames, and a new shake is asked for in each one, so the camera does not come
    // to rest.
    shake.Duration = 0.3f;
    GameObject& rig = world.CreateObject("Follow Camera");
    // Inactive until the profile and the sources are set, so that the components do not go active
    // half wired.
    rig.SetActive(false);
    rig.AddComponent<VirtualCamera>();
    rig.AddComponent<CameraNoise>().Profile = &profile;
    rig.AddComponent<CameraShakeListener>().Sources = {&shake};
    rig.SetActive(true);
    world.Tick(FRAME);

    for (auto _ : state) {
        for (MaterialFX* effects : enemies) effects->FlickMaterial(Color::White(), 1, 0.1f);
        shake.Shake();
        world.Tick(FRAME);
        // Makes the compiler treat memory as read here, so that the tick's writes cannot be
        // optimized away.
        benchmark::ClobberMemory();
    }
    // What the frames carried, so that a cheap figure cannot hide an idle scene.
    int flashingCount = 0;
    for (const MaterialFX* effects : enemies) flashingCount += effects->IsFlickering() ? 1 : 0;
    state.counters["flashing"] = flashingCount;
    // Instances made less those lying ready are the ones still out: 100 as long as none has been
    // despawned.
    state.counters["waiting_effects"] =
        static_cast<double>(world.Pool().InstanceCount(spark) - world.Pool().AvailableCount(spark));
    // The silence is a static setting and would otherwise carry over to whatever runs next in the
    // process.
    Log::SetSilenced(false);
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvorn
