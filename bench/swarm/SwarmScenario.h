#pragma once

#include <array>
#include <cstdint>

#include "bench/swarm/SwarmRules.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"

namespace halvorn::swarm {

// The swarm fight, set up as a game scene: a walled field with scattered crates, a ring of turrets
// round its centre, targets circling it and `agents` walkers coming from its edges. Every number the
// set-up and the respawns need comes from the scenario's generator, in a fixed order, so that any
// implementation of the scenario builds the same field from the same seed.
class SwarmScenario {
public:
    static constexpr uint64_t DEFAULT_SEED = 12345;

    explicit SwarmScenario(int agents, uint64_t seed = DEFAULT_SEED);
    SwarmScenario(const SwarmScenario&) = delete;
    SwarmScenario& operator=(const SwarmScenario&) = delete;

    // False when the walkable mesh did not build: no agent would find its way.
    bool HasNavMesh() const;

    // One frame of exactly one physics step.
    void Step() { _world.Tick(STEP_SECONDS); }

    World& GetWorld() { return _world; }
    int64_t Kills() const { return _run.Kills; }
    int64_t Shots() const { return _run.Shots; }

private:
    void BuildLevel();
    void AddTargets();
    void AddAgents(int count);
    void AddTurrets(const std::array<float, TURRET_COUNT>& firstCooldowns);

    SwarmRun _run;
    ObjectTemplate _projectile;
    World _world;  // last, so that it goes first, while the pool's template still exists
};

}  // namespace halvorn::swarm
