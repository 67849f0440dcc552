#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "app/HeadlessRun.h"

namespace {

constexpr int EXIT_USAGE = 2;

}  // namespace

int main(int argc, char** argv) {
    halvorn::HeadlessRunOptions options;
    bool headless = false;
    CLI::App app{"Halvorn: an action-idle base-defence game.", "halvorn"};
    app.add_flag("--headless", headless, "Run without a window (the default where there is no display)");
    app.add_option("--frames", options.Frames, "Number of frames to run, then exit")
        ->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.Seconds, "Seconds of game time to run, then exit")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.Seed, "Seed of the world's random numbers");
    app.add_flag("--fixed-dt", options.FixedFrameTime,
                 "Advance every frame by exactly 1/60 s instead of the measured frame time");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "halvorn: %s\nRun 'halvorn --help' for the options.\n", error.what());
        return EXIT_USAGE;
    }
    // There is no window yet, so every run is headless for now.
    (void)headless;
    return halvorn::RunHeadless(options);
}
