/*
 * Reads the options, builds the scenario and times only the loop of steps, then prints the mean
 * milliseconds per frame with the kills and shots. It returns 2 for bad options and 1 when the
 * navmesh did not build.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "bench/swarm/SwarmScenario.h"
#include "engine/core/Log.h"

namespace {

constexpr int EXIT_USAGE = 2;

}  // namespace

// The swarm scenario as a whole process, to be timed side by side with other engines' runs of it.
int main(int argc, char** argv) {
    int agents = 0;
    int frames = 0;
    uint64_t seed = halvorn::swarm::SwarmScenario::DEFAULT_SEED;

    CLI::App app{"The swarm scenario: agents, turrets and projectiles on the engine's physics and paths.",
                 "halvorn-swarm"};
    // The lower bound of 1 also keeps the division by frames at the end from dividing by zero.
    const auto positive = CLI::Range(1, std::numeric_limits<int>::max());
    app.add_option("--agents", agents, "Number of agents")->required()->check(positive);
    app.add_option("--frames", frames, "Number of steps of 0.02 s to time after the set-up")
        ->required()
        ->check(positive);
    // The upper bound is 2^31 - 1, the generator's largest state, so no two accepted seeds are
    // reduced to the same one.
    app.add_option("--seed", seed, "Seed of the scenario's generator (default 12345)")
        ->check(CLI::Range(uint64_t{0}, uint64_t{0x7FFFFFFF}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help is itself a kind of ParseError in CLI11, so it has to be caught first or it would
        // end as a usage error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "halvorn-swarm: %s\nRun 'halvorn-swarm --help' for the options.\n",
                     error.what());
        return EXIT_USAGE;
    }

    // The navmesh build logs each of its steps; the run prints its one line and nothing else.
    halvorn::Log::SetSilenced(true);
    halvorn::swarm::SwarmScenario scenario(agents, seed);
    if (!scenario.HasNavMesh()) {
        std::fprintf(stderr, "halvorn-swarm: the field's navmesh did not build\n");
        return 1;
    }
    // Started after the set-up, which is thus left out of the figure.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) scenario.Step();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("halvorn swarm: agents %d frames %d ms/frame %.4f kills %lld shots %lld\n", agents, frames,
                elapsed.count() / frames, static_cast<long long>(scenario.Kills()),
                static_cast<long long>(scenario.Shots()));
    return 0;
}
