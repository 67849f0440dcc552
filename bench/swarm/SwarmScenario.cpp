/*
 * Sets the fight up in the constructor: the modules, the level's boxes, the navmesh scan, the
 * targets, the agents and last the turrets. Crates, cooldowns, targets and agents all draw from
 * the one generator in _run, so the order of the draws is part of the result: adding, dropping or
 * moving one shifts the numbers after it. Agents and turrets keep pointers to _run, and turrets
 * one to _projectile, so both must outlive the world's objects.
 */
#include "bench/swarm/SwarmScenario.h"

#include <cmath>
#include <string>
#include <utility>

#include "bench/swarm/SwarmAgent.h"
#include "bench/swarm/SwarmProjectile.h"
#include "bench/swarm/SwarmTarget.h"
#include "bench/swarm/SwarmTurret.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace halvorn::swarm {

namespace {

// Agents against LEVEL_LAYER is left untouched: walls and crates are what must stop them.
PhysicsSettings SwarmPhysics() {
    PhysicsSettings settings;
    settings.Layers.SetCollide(AGENT_LAYER, AGENT_LAYER, false);
    settings.Layers.SetCollide(AGENT_LAYER, FLOOR_LAYER, false);
    settings.Layers.SetCollide(AGENT_LAYER, TARGET_LAYER, false);
    return settings;
}

// The centre is the middle of the box, so one standing on the ground passes half its height as y.
void AddLevelBox(World& world, std::string name, int layer, NavRole role, Vector3 center, Vector3 size) {
    GameObject& box = world.CreateObject(std::move(name));
    box.SetLayer(layer);
    box.GetTransform().SetPosition(center);
    auto& collider = box.AddComponent<BoxCollider>();
    collider.SetSize(size);
    collider.Navigation = role;
}

// Evenly spaced angles in radians: index 3 of 10 gives 0.6 pi, about 1.885. The count must not be
// zero.
float Angle(int index, int count) {
    return 2.0f * Mathf::PI * static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace

SwarmScenario::SwarmScenario(int agents, uint64_t seed)
    : _run(seed),
      _projectile("Projectile", [](GameObject& root) { root.AddComponent<SwarmProjectile>(); }),
      _world(WorldSettings{.Seed = seed, .FixedDeltaTime = STEP_SECONDS}) {
    _world.AddModule<PhysicsWorld>(_world, SwarmPhysics());
    _world.AddModule<NavModule>(_world);
    BuildLevel();
    NavSettings nav;
    nav.AgentRadius = AGENT_RADIUS;
    nav.AgentHeight = AGENT_HEIGHT;
    // Made once the level's boxes stand. Its radius and height are those of the capsules in
    // AddAgents, so that the paths fit the bodies that walk them.
    _world.CreateObject("NavScan").AddComponent<NavScan>(nav);

    // The turrets draw their cooldowns before the targets and agents draw theirs, but run after them in
    // every step (components of a phase run in creation order), so they are made last.
    std::array<float, TURRET_COUNT> firstCooldowns{};
    // First cooldowns fall between 0 and 0.25 s, so the turrets do not all fire in the same step:
    // a draw of 0.5 gives 0.125 s, used up in the seventh step of 0.02 s.
    for (float& cooldown : firstCooldowns)
        cooldown = static_cast<float>(TURRET_COOLDOWN * _run.Random.Next());
    AddTargets();
    AddAgents(agents);
    AddTurrets(firstCooldowns);
}

bool SwarmScenario::HasNavMesh() const {
    const NavModule* nav = NavModule::Of(_world);
    return nav != nullptr && nav->Scan() != nullptr && nav->Scan()->Mesh() != nullptr;
}

void SwarmScenario::BuildLevel() {
    // The centre at -0.5 with a height of 1 puts the floor's top at y = 0.
    AddLevelBox(_world, "Floor", FLOOR_LAYER, NavRole::Walkable, {0.0f, -0.5f, 0.0f},
                {2.0f * HALF_GROUND, 1.0f, 2.0f * HALF_GROUND});
    const float wallY = WALL_HEIGHT * 0.5f;
    // Walls are centred on the field's border, so their inner faces stand at 59.5, and the two
    // directions overlap in the corners and leave no gap.
    const Vector3 alongZ{WALL_THICKNESS, WALL_HEIGHT, 2.0f * HALF_GROUND};
    const Vector3 alongX{2.0f * HALF_GROUND, WALL_HEIGHT, WALL_THICKNESS};
    AddLevelBox(_world, "Wall", LEVEL_LAYER, NavRole::Obstacle, {HALF_GROUND, wallY, 0.0f}, alongZ);
    AddLevelBox(_world, "Wall", LEVEL_LAYER, NavRole::Obstacle, {-HALF_GROUND, wallY, 0.0f}, alongZ);
    AddLevelBox(_world, "Wall", LEVEL_LAYER, NavRole::Obstacle, {0.0f, wallY, HALF_GROUND}, alongX);
    AddLevelBox(_world, "Wall", LEVEL_LAYER, NavRole::Obstacle, {0.0f, wallY, -HALF_GROUND}, alongX);
    const double half = 0.5 * OBSTACLE_SPREAD;
    for (int i = 0; i < OBSTACLE_CANDIDATES; ++i) {
        // A draw of 0.25 gives 100 * 0.25 - 50 = -25. Separate statements fix x before z; as
        // arguments of one function call, their order would be up to the compiler.
        const auto x = static_cast<float>(OBSTACLE_SPREAD * _run.Random.Next() - half);
        const auto z = static_cast<float>(OBSTACLE_SPREAD * _run.Random.Next() - half);
        // Tested after both draws, so a dropped candidate still uses up its two numbers. (5, -3)
        // is dropped; (5, 20) stays, as only one coordinate is inside.
        if (std::fabs(x) < CLEAR_HALF_WIDTH && std::fabs(z) < CLEAR_HALF_WIDTH) continue;
        AddLevelBox(_world, "Obstacle", LEVEL_LAYER, NavRole::Obstacle, {x, OBSTACLE_SIZE.y * 0.5f, z},
                    OBSTACLE_SIZE);
    }
}

void SwarmScenario::AddTargets() {
    for (int i = 0; i < TARGET_COUNT; ++i) {
        // From 20 up to 40, so never zero: SwarmTarget divides by it.
        const auto radius = static_cast<float>(20.0 + 20.0 * _run.Random.Next());
        const auto phase = static_cast<float>(2.0 * Mathf::PI * _run.Random.Next());
        GameObject& object = _world.CreateObject("Target");
        // Put together inactive, so that the body joins the physics once, as what it is.
        object.SetActive(false);
        object.SetLayer(TARGET_LAYER);
        object.GetTransform().SetPosition(OnCircle(radius, phase, TARGET_HEIGHT));
        // Added before SwarmTarget, whose OnCreate looks the body up.
        object.AddComponent<Rigidbody>().SetKinematic(true);
        object.AddComponent<SphereCollider>().SetRadius(TARGET_RADIUS);
        object.AddComponent<SwarmTarget>(radius, phase);
        object.SetActive(true);
    }
}

void SwarmScenario::AddAgents(int count) {
    // With the smaller friction of a pair counting, zero holds whatever the wall's own material
    // says.
    const PhysicsMaterial slippery{.Bounciness = 0.0f, .Friction = 0.0f, .Combine = FrictionCombine::Minimum};
    for (int i = 0; i < count; ++i) {
        const auto senseTimer = static_cast<float>(SENSE_INTERVAL * _run.Random.Next());
        // The cast cuts the fraction off: a draw of 0.37 gives goal 3, and as draws stay below 1,
        // the highest is 9.
        const int goal = static_cast<int>(TURRET_COUNT * _run.Random.Next());
        const Vector3 spawn = SwarmAgent::DrawEdgePoint(_run.Random);
        GameObject& object = _world.CreateObject("Agent");
        object.SetActive(false);
        object.SetLayer(AGENT_LAYER);
        object.GetTransform().SetPosition(spawn);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_Y);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(AGENT_RADIUS);
        capsule.SetHeight(AGENT_HEIGHT);
        // Raised by half the height, so the object's position is at the agent's feet.
        capsule.SetCenter({0.0f, AGENT_HEIGHT * 0.5f, 0.0f});
        capsule.SetMaterial(slippery);
        object.AddComponent<Seeker>();
        // Goal i lies at the same angle as turret i, 4 units further out.
        object.AddComponent<SwarmAgent>(_run, OnCircle(TURRET_POINT_RADIUS, Angle(goal, TURRET_COUNT), 0.0f),
                                        senseTimer);
        object.SetActive(true);
    }
}

void SwarmScenario::AddTurrets(const std::array<float, TURRET_COUNT>& firstCooldowns) {
    for (int i = 0; i < TURRET_COUNT; ++i) {
        GameObject& object = _world.CreateObject("Turret");
        object.GetTransform().SetPosition(OnCircle(TURRET_RADIUS, Angle(i, TURRET_COUNT), TURRET_HEIGHT));
        object.AddComponent<SwarmTurret>(_run, _projectile, firstCooldowns[static_cast<size_t>(i)]);
    }
}

}  // namespace halvorn::swarm
