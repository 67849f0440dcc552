/*
 * Checks the swarm scenario in two ways: where it puts everything at the start, and whether a
 * fight can be repeated. The first test draws from its own copy of the random generator in the
 * order the scenario is expected to draw, so its blocks cannot be rearranged: one draw too many or
 * too few shifts every later expectation. The second plays whole fights and compares kills, shots
 * and final positions between seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/swarm/SwarmAgent.h"
#include "bench/swarm/SwarmScenario.h"
#include "bench/swarm/SwarmTarget.h"
#include "bench/swarm/SwarmTurret.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

namespace halvorn::swarm {
namespace {

constexpr double TWO_PI = 6.283185307179586;
// Expected places are computed in double and compared with float positions. Near 60 a float has
// steps of about 0.000004, so this leaves ample room for rounding.
constexpr float CLOSE = 1e-3f;

// The scenario's generator written out from its formula, apart from the one the scenario uses.
class Draws {
public:
    explicit Draws(uint64_t seed) : _state(seed) {}
    // Steps first and returns afterwards, so the seed itself is not handed out. The result is at
    // least 0 and below 1: seed 12345 leads to state 1406932606 and returns about 0.655. A state
    // below 2^31 times the multiplier stays below 2^62, so nothing overflows.
    double operator()() {
        _state = (_state * 1103515245 + 12345) % 2147483648;
        return static_cast<double>(_state) / 2147483648.0;
    }

private:
    uint64_t _state;
};

// Looks at root objects only, skips empty slots and keeps their order, which the tests match
// against the order of creation.
std::vector<GameObject*> Named(World& world, const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* root : world.RootObjects()) {
        if (root != nullptr && root->Name() == name) out.push_back(root);
    }
    return out;
}

void ExpectAt(const GameObject& object, double x, double y, double z) {
    const Vector3 at = object.GetTransform().Position();
    EXPECT_NEAR(at.x, x, CLOSE) << object.Name();
    EXPECT_NEAR(at.y, y, CLOSE) << object.Name();
    EXPECT_NEAR(at.z, z, CLOSE) << object.Name();
}

class SwarmTest : public ::testing::Test {
protected:
    // Paired with TearDown, which also runs when an ASSERT leaves the test early, so the log does
    // not stay silent for later tests.
    void SetUp() override { Log::SetSilenced(true); }
    void TearDown() override { Log::SetSilenced(false); }
};

TEST_F(SwarmTest, TheFieldIsBuiltFromTheGeneratorInTheListedOrder) {
    constexpr int AGENTS = 5;
    SwarmScenario scenario(AGENTS);
    World& world = scenario.GetWorld();
    ASSERT_TRUE(scenario.HasNavMesh());
    // The scenario above was given no seed, so this has to equal its default.
    Draws draw(12345);

    const std::vector<GameObject*> walls = Named(world, "Wall");
    ASSERT_EQ(walls.size(), 4u);
    const double wallCentres[4][3] = {{60, 1, 0}, {-60, 1, 0}, {0, 1, 60}, {0, 1, -60}};
    for (size_t i = 0; i < walls.size(); ++i) {
        ExpectAt(*walls[i], wallCentres[i][0], wallCentres[i][1], wallCentres[i][2]);
        const Vector3 size = walls[i]->GetComponent<BoxCollider>()->Size();
        // Two walls run along x and two along z, so the short and the long side are found by size
        // instead of by axis.
        EXPECT_FLOAT_EQ(std::fmin(size.x, size.z), 1.0f);
        EXPECT_FLOAT_EQ(std::fmax(size.x, size.z), 120.0f);
        EXPECT_FLOAT_EQ(size.y, 2.0f);
    }

    const std::vector<GameObject*> obstacles = Named(world, "Obstacle");
    size_t placed = 0;
    for (int candidate = 0; candidate < 200; ++candidate) {
        // Both numbers are drawn before the candidate can be dropped, since a dropped one uses up
        // its draws too. With the first value of about 0.655, x is about 15.5.
        const double x = 100 * draw() - 50;
        const double z = 100 * draw() - 50;
        // Only candidates near the centre on both axes are dropped: (5, -3) goes, (5, 20) stays.
        if (std::fabs(x) < 12 && std::fabs(z) < 12) continue;
        ASSERT_LT(placed, obstacles.size());
        ExpectAt(*obstacles[placed++], x, 1, z);
    }
    EXPECT_EQ(placed, obstacles.size());
    EXPECT_LT(placed, 200u) << "some candidates fall in the cleared centre";

    const std::vector<SwarmTurret*> turrets = world.FindObjectsOfType<SwarmTurret>();
    ASSERT_EQ(turrets.size(), 10u);
    for (size_t i = 0; i < turrets.size(); ++i) {
        // Ten turrets stand 36 degrees apart on a circle of radius 10. Their places need no draw;
        // only the cooldown takes one each.
        const double angle = TWO_PI * static_cast<double>(i) / 10;
        ExpectAt(turrets[i]->GetGameObject(), 10 * std::cos(angle), 1, 10 * std::sin(angle));
        EXPECT_NEAR(turrets[i]->Cooldown(), 0.25 * draw(), 1e-6);
    }

    const std::vector<SwarmTarget*> targets = world.FindObjectsOfType<SwarmTarget>();
    ASSERT_EQ(targets.size(), 20u);
    for (SwarmTarget* target : targets) {
        // Radius comes before phase, in separate statements, so the order of the two draws is
        // fixed. A draw of 0.5 gives radius 30.
        const double radius = 20 + 20 * draw();
        const double phase = TWO_PI * draw();
        EXPECT_NEAR(target->CircleRadius(), radius, CLOSE);
        ExpectAt(target->GetGameObject(), radius * std::cos(phase), 1, radius * std::sin(phase));
    }

    const std::vector<SwarmAgent*> agents = world.FindObjectsOfType<SwarmAgent>();
    ASSERT_EQ(agents.size(), static_cast<size_t>(AGENTS));
    for (SwarmAgent* agent : agents) {
        draw();  // the sense timer
        // The cast cuts down to a whole number from 0 to 9, so the goal is one of ten points on a
        // circle of radius 14: a draw of 0.37 gives point 3, at 108 degrees.
        const double goalAngle = TWO_PI * static_cast<int>(10 * draw()) / 10;
        const int side = static_cast<int>(4 * draw());
        const double u = 110 * draw() - 55;
        // The side picks the edge and u the place along it: side 2 with u = 10 starts at (-55,
        // 10).
        const double edges[4][2] = {{u, -55}, {u, 55}, {-55, u}, {55, u}};
        ExpectAt(agent->GetGameObject(), edges[side][0], 0, edges[side][1]);
        EXPECT_NEAR(agent->Goal().x, 14 * std::cos(goalAngle), CLOSE);
        EXPECT_NEAR(agent->Goal().z, 14 * std::sin(goalAngle), CLOSE);
        EXPECT_EQ(agent->HitPoints(), 3);
    }
}

struct Outcome {
    int64_t Kills = 0;
    int64_t Shots = 0;
    std::vector<Vector3> Agents;
};

// Long enough for the first agents to walk in from the edge, be shot and come back.
Outcome Fight(uint64_t seed) {
    SwarmScenario scenario(40, seed);
    for (int step = 0; step < 1200; ++step) scenario.Step();
    Outcome outcome{scenario.Kills(), scenario.Shots(), {}};
    // The world belongs to the scenario, which ends with this function, so positions are copied
    // out and not pointers to agents.
    for (const SwarmAgent* agent : scenario.GetWorld().FindObjectsOfType<SwarmAgent>())
        outcome.Agents.push_back(agent->GetTransform().Position());
    return outcome;
}

TEST_F(SwarmTest, TheSameSeedFightsTheSameFightAndAnotherSeedAnother) {
    const Outcome first = Fight(12345);
    const Outcome again = Fight(12345);
    const Outcome other = Fight(777);
    // Guards the comparisons below: two fights in which nothing happened would be equal for any
    // seed.
    ASSERT_GT(first.Kills, 0);
    ASSERT_GT(first.Shots, first.Kills);
    EXPECT_EQ(again.Kills, first.Kills);
    EXPECT_EQ(again.Shots, first.Shots);
    // Compared one by one in the order found, so the order of the agents has to repeat as well.
    EXPECT_EQ(again.Agents, first.Agents);
    EXPECT_TRUE(other.Kills != first.Kills || other.Shots != first.Shots)
        << "kills " << other.Kills << " shots " << other.Shots;
}

}  // namespace
}  // namespace halvorn::swarm
