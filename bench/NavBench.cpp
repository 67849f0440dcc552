/*
 * Times the two halves of navigation work: building a mesh from a base's geometry, and finding
 * paths across the finished mesh. Both benchmarks take their geometry from the same seeded
 * generator, so they work on identical layouts. The build benchmark makes a new mesh in each
 * iteration, while the path benchmark builds one beforehand and only queries it.
 */
#include <benchmark/benchmark.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshBuilder.h"

namespace halvorn {
namespace {

constexpr float HALF = 60.0f;

// A 120 x 120 m base fenced by walls, with 200 turrets, crates and pillars scattered over it (the same
// ones every run), leaving the four corners free to start and end paths in.
NavGeometry Base() {
    NavGeometry geometry;
    // Boxes are given as centre and half extents: this one is 1 m thick with its top at y = 0.
    geometry.AddWalkableBox({0, -0.5f, 0}, {HALF, 0.5f, HALF});
    // The fence stands inside the floor's edge: this wall covers z from 59.5 to 60 and rises from
    // 0 to 3.
    geometry.AddObstacleBox({0, 1.5f, HALF - 0.25f}, {HALF, 1.5f, 0.25f});
    geometry.AddObstacleBox({0, 1.5f, -HALF + 0.25f}, {HALF, 1.5f, 0.25f});
    geometry.AddObstacleBox({HALF - 0.25f, 1.5f, 0}, {0.25f, 1.5f, HALF});
    geometry.AddObstacleBox({-HALF + 0.25f, 1.5f, 0}, {0.25f, 1.5f, HALF});
    Random random(7);
    // The count advances only when an obstacle is added, so a rejected position is drawn again and
    // the total stays 200.
    for (int placed = 0; placed < 200;) {
        const Vector3 at{random.Range(-HALF + 4, HALF - 4), 0, random.Range(-HALF + 4, HALF - 4)};
        // Both coordinates must be past 50 to reject a point: (52, 53) is skipped, (52, 10) is
        // kept.
        if (Mathf::Abs(at.x) > HALF - 10 && Mathf::Abs(at.z) > HALF - 10) continue;
        if (random.CoinToss()) {
            const Vector3 half{random.Range(0.5f, 2.0f), random.Range(0.5f, 1.5f), random.Range(0.5f, 2.0f)};
            // Lifting the centre by half the height stands the box on the floor.
            geometry.AddObstacleBox(at + Vector3{0, half.y, 0}, half,
                                    Quaternion::Euler(0, random.Range(0.0f, 90.0f), 0));
        } else {
            geometry.AddObstacleCylinder(at, random.Range(0.4f, 1.5f), random.Range(1.0f, 4.0f));
        }
        ++placed;
    }
    return geometry;
}

void BM_NavBuild(benchmark::State& state) {
    const NavGeometry geometry = Base();
    Log::SetSilenced(true);
    int polygons = 0;
    for (auto _ : state) {
        Result<std::unique_ptr<NavMesh>> mesh = BuildNavMesh(geometry, {}, "Bench");
        if (!mesh) {
            state.SkipWithError(mesh.error().c_str());
            // SkipWithError does not leave the loop by itself. Breaking rather than returning
            // still reaches the line that turns logging back on.
            break;
        }
        polygons = mesh.value()->PolygonCount();
    }
    Log::SetSilenced(false);
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavBuild)->Unit(benchmark::kMillisecond);

// Corner to corner across the whole base, through the obstacles: the longest requests the base has.
void BM_PathRequest(benchmark::State& state) {
    Log::SetSilenced(true);
    std::unique_ptr<NavMesh> mesh = BuildNavMesh(Base(), {}, "Bench").ValueOr(nullptr);
    Log::SetSilenced(false);
    if (!mesh) {
        state.SkipWithError("the base did not build");
        return;
    }
    // Trips start and end at 56, inside the corners kept free beyond 50 and 3.5 m from the walls'
    // inner faces.
    const float c = HALF - 4;
    const std::pair<Vector3, Vector3> trips[] = {{{-c, 0, -c}, {c, 0, c}},
                                                 {{c, 0, -c}, {-c, 0, c}},
                                                 {{c, 0, c}, {-c, 0, -c}},
                                                 {{-c, 0, c}, {c, 0, -c}}};
    size_t trip = 0;
    size_t corners = 0;
    for (auto _ : state) {
        // Cycles through the four trips, so both diagonals are measured in both directions.
        const auto& [from, to] = trips[trip++ % std::size(trips)];
        Result<std::vector<Vector3>> path = mesh->FindPath(from, to);
        if (!path) {
            state.SkipWithError(path.error().c_str());
            break;
        }
        corners += path.value().size();
        benchmark::DoNotOptimize(path);
    }
    // kAvgIterations divides the sum by the iteration count, giving the average number of points
    // in a path.
    state.counters["corners"] =
        benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathRequest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace halvorn
