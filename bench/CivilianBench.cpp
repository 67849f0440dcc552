/*
 * Measures what a trail of followers costs in a frame. The Trail constructor builds a world with
 * physics, a civilian template made in code, a player and its followers, then runs the trail in
 * before timing starts. Step calls the trail's physics step and the followers' updates directly
 * instead of ticking the world, so the rest of the world stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianCollectCollider.h"
#include "game/civilians/CivilianData.h"
#include "game/civilians/CivilianStates.h"
#include "game/civilians/CivilianTrail.h"
#include "game/civilians/PlayerCivilianController.h"

namespace halvorn {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The player running circles with a full trail behind it: what the trail costs each frame is its slots'
// physics step and every follower's frame.
class Trail {
public:
    explicit Trail(int followers) {
        World& world = _world;
        world.AddModule<PhysicsWorld>(world);
        auto* data = world.Assets().Create<CivilianData>("civilians/Civilian");
        auto* kind = world.Assets().Create<ObjectTemplate>("template:civilians/Civilian");
        kind->SetBuilder("Civilian", [data](GameObject& root) {
            root.AddComponent<CapsuleCollider>();
            root.AddComponent<Rigidbody>().SetUseGravity(false);
            auto& seeker = root.AddComponent<Seeker>();
            auto& animator = root.AddComponent<CivilianAnimator>();
            GameObject& collect = root.GetWorld().CreateObject("Collect", &root.GetTransform());
            auto& sphere = collect.AddComponent<SphereCollider>();
            sphere.SetTrigger(true);
            collect.AddComponent<CivilianCollectCollider>();
            // Added after the components it refers to, since their handles are stored in it here.
            auto& controller = root.AddComponent<CivilianAIController>();
            controller.ConfigData = data;
            controller.AISeeker = seeker.Handle<Seeker>();
            controller.Animator = animator.Handle<CivilianAnimator>();
            controller.CollectCollider = sphere.Handle<Collider>();
        });
        GameObject& player = world.CreateObject("Player");
        // Inactive while it is put together, so that the follower limit is set before the trail
        // controller goes active.
        player.SetActive(false);
        _body = &player.AddComponent<Rigidbody>();
        // Step places the body on its circle; forces must not move it.
        _body->SetKinematic(true);
        _trail = &player.AddComponent<PlayerCivilianController>();
        _trail->MaxFollowerCount = followers;
        player.SetActive(true);
        for (int i = 0; i < followers; ++i) {
            CivilianAIController* civilian =
                world.Pool()
                    .Spawn<CivilianAIController>(*kind, {0, 0, -1.0f * static_cast<float>(i)},
                                                 Quaternion::Identity())
                    .Get();
            civilian->SetActive(true);
            _followers.push_back(civilian);
        }
        // About 18 frames for the new objects to get going before they join the trail.
        world.Advance(0.3f, FRAME);
        for (CivilianAIController* civilian : _followers)
            CivilianTrail::Of(world).AddCivilianToFollow(*civilian);
        // The player covers 2.4 radians, about 14 units of path, so the timed steps begin with a
        // trail already laid out.
        for (int i = 0; i < 120; ++i) Step();
    }

    // The player moves on its circle; the trail's step and the followers' frame follow.
    void Step() {
        _angle += 0.02f;
        // At radius 6, a step of 0.02 radians moves the player 0.12 units, or 7.2 units a second
        // at 60 frames.
        _body->SetPosition({6.0f * std::sin(_angle), 0, 6.0f * std::cos(_angle)});
        // Runs before the followers, so that they update against the trail as it stands for this
        // frame's player position.
        _trail->OnPhysicsStep();
        for (CivilianAIController* civilian : _followers) civilian->OnUpdate();
    }

    size_t Followers() const { return CivilianTrail::Of(const_cast<World&>(_world)).CivilianCount(); }

private:
    // Holds the objects that the raw pointers below refer to, so they are valid only as long as it
    // lives. The fixed seed makes runs comparable.
    World _world{WorldSettings{.Seed = 5, .FixedDeltaTime = FRAME}};
    Rigidbody* _body = nullptr;
    PlayerCivilianController* _trail = nullptr;
    std::vector<CivilianAIController*> _followers;
    float _angle = 0.0f;
};

void BM_Trail(benchmark::State& state) {
    Trail trail(static_cast<int>(state.range(0)));
    for (auto _ : state) trail.Step();
    // A count below the number asked for shows that some civilians did not join and the time
    // covers less work.
    state.counters["followers"] = static_cast<double>(trail.Followers());
}
BENCHMARK(BM_Trail)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvorn

// Supplies the program's main, so no other source linked into the same program may define one.
BENCHMARK_MAIN();
