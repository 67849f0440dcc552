#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/WindowRun.h"

namespace halvorn {

// What the command line asks of the program. The save and content folders are as given; the program
// falls back to its own where none is.
struct CommandLineOptions {
    // Its Play holds the options of every kind of run, headless ones too.
    WindowRunOptions Window;
    bool Headless = false;
    // Whether --frames or --seconds was given: without a display and without either, the game plays
    // itself.
    bool LengthAsked = false;
    std::optional<std::string> Screenshot;
    std::optional<std::string> Validate;  // the folder to check, when asked
    std::optional<std::string> SaveDirectory;
    std::optional<std::string> RemoteConfig;
    bool AnalyticsDump = false;
    std::optional<std::string> ContentFolder;
    std::optional<std::string> ReportFile;
    std::optional<std::string> RecordFile;
    std::optional<std::string> ReplayFile;
};

// The options to run with, or what to print before leaving with ExitCode: the help on standard output
// (code 0), or on standard error which argument is refused and why (EXIT_USAGE).
struct ParsedCommandLine {
    static constexpr int EXIT_USAGE = 2;

    std::optional<CommandLineOptions> Options;
    int ExitCode = 0;
    std::string Output;
    std::string Error;
};

// Reads argv as the program gets it (the program's name first). Every value is checked here, before
// anything is opened or written: a number outside its option's range or that is not one, and an empty
// path, are refused, naming the option and the value.
ParsedCommandLine ParseCommandLine(std::span<const char* const> arguments);

}  // namespace halvorn
