#pragma once

#include <cmath>
#include <cstdint>

#include "bench/swarm/SwarmLcg.h"
#include "engine/core/Math.h"

namespace halvorn::swarm {

inline constexpr float STEP_SECONDS = 0.02f;

inline constexpr float HALF_GROUND = 60.0f;
inline constexpr float WALL_THICKNESS = 1.0f;
inline constexpr float WALL_HEIGHT = 2.0f;
inline constexpr int OBSTACLE_CANDIDATES = 200;
inline constexpr float OBSTACLE_SPREAD = 100.0f;
inline constexpr float CLEAR_HALF_WIDTH = 12.0f;  // no obstacle where both |x| and |z| are below this
inline constexpr Vector3 OBSTACLE_SIZE{1.0f, 2.0f, 1.0f};

inline constexpr int TURRET_COUNT = 10;
inline constexpr float TURRET_POINT_RADIUS = 14.0f;
inline constexpr float TURRET_RADIUS = 10.0f;
inline constexpr float TURRET_HEIGHT = 1.0f;
inline constexpr float TURRET_COOLDOWN = 0.25f;
inline constexpr float TURRET_RANGE = 15.0f;

inline constexpr int TARGET_COUNT = 20;
inline constexpr float TARGET_RADIUS = 0.4f;
inline constexpr float TARGET_HEIGHT = 1.0f;
inline constexpr float TARGET_SPEED = 1.5f;

inline constexpr float AGENT_RADIUS = 0.45f;
inline constexpr float AGENT_HEIGHT = 1.8f;
inline constexpr float AGENT_SPEED = 3.0f;
inline constexpr float SENSE_INTERVAL = 0.2f;
inline constexpr float SENSE_RADIUS = 8.0f;
inline constexpr float REPLAN_INTERVAL = 5.0f;
inline constexpr float CORNER_REACH = 0.5f;
inline constexpr int HIT_POINTS = 3;
inline constexpr float EDGE = 55.0f;

inline constexpr float PROJECTILE_SPEED = 30.0f;
inline constexpr float PROJECTILE_LIFE = 1.0f;

// Agents meet the walls and obstacles only: their height is held (they neither fall nor climb here), so
// the floor would only add a contact per agent; they slide along the level, and neither push one another
// nor the targets, which they only sense.
inline constexpr int LEVEL_LAYER = 1;
inline constexpr int FLOOR_LAYER = 2;
inline constexpr int AGENT_LAYER = 3;
inline constexpr int TARGET_LAYER = 4;
inline constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}

// The point at `angle` radians on the circle of `radius` round the field's centre, at `height`.
inline Vector3 OnCircle(float radius, float angle, float height) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// What the scenario's pieces share: its generator (respawns draw from it while the fight runs) and its
// counts.
struct SwarmRun {
    explicit SwarmRun(uint64_t seed) : Random(seed) {}

    SwarmLcg Random;
    int64_t Kills = 0;
    int64_t Shots = 0;
};

}  // namespace halvorn::swarm
