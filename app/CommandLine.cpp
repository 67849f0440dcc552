/*
 * Turns the program's arguments into checked options, or into the text and exit code to leave
 * with. AddOptions ties each option to a field of one CommandLineOptions, and the parser writes
 * into those fields while it runs. Numbers are read as text and checked by AddNumber, so that a
 * refusal can show both the value and its range; AddPath does the same job for paths.
 * ParseCommandLine then settles what can be known only once all arguments are read and hands the
 * options over, or turns the parser's exception into output.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>

namespace halvorn {

namespace {

// In bytes, not counting the quotes and the dots that mark a cut.
constexpr size_t LONGEST_SHOWN_VALUE = 24;

// Both ends belong to the range.
template <class T>
struct NumberRange {
    T Lowest;
    T Highest;
};

// The ranges a run can mean: a window up to a large monitor's size, up to a year of frames at 60 per
// second or of game seconds, any seed.
constexpr NumberRange<int> PIXELS{16, 16384};
// Comes to 1,892,160,000, which still fits a 32-bit int; a range much longer than a year would
// overflow it.
constexpr NumberRange<int> FRAMES{1, 60 * 60 * 60 * 24 * 365};
// The lower end shuts out zero and negative lengths.
constexpr NumberRange<double> SECONDS{0.01, 60.0 * 60 * 24 * 365};
constexpr NumberRange<uint64_t> SEEDS{0, std::numeric_limits<uint64_t>::max()};

const char* const CONTROLS = R"(Controls (in a window):
  press and drag (mouse or first finger)  the joystick: it appears where the press began and steers
  W A S D or the arrow keys               steer without the pointer
  gamepad left stick                      steer
  F1                                      the developer panels (development builds)
)";

// A value typed in is shown back cut to a length, with bytes that do not print as '?'.
std::string Shown(std::string_view text) {
    std::string shown;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, and
    // accented letters would turn into '?'.
    for (const char c : text.substr(0, LONGEST_SHOWN_VALUE))
        shown += static_cast<unsigned char>(c) >= 0x20 && c != 0x7f ? c : '?';
    if (text.size() > LONGEST_SHOWN_VALUE) shown += "...";
    return "'" + shown + "'";
}

// Writes the ends of a range for the help and the refusals. Fixed notation shows a year of seconds
// as 31536000 and not with an exponent.
template <class T>
std::string NumberText(T value) {
    // Ample for the ranges above: the largest uint64_t has 20 digits. to_chars adds no closing
    // zero, so the string is built from the returned end.
    std::array<char, 48> buffer{};
    std::to_chars_result written;
    if constexpr (std::is_floating_point_v<T>)
        written =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    else
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

// The whole text as one decimal number, finite; nothing for anything else.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    T value{};
    // from_chars ignores the locale and takes neither leading spaces nor a plus sign. It stops at
    // the first character that does not fit, so "12px" reads as 12 and is refused only because the
    // end was not reached.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars reads "nan" and "inf" as valid. NaN compares false with both ends of a range, so
    // it would pass the caller's range check.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The callback runs later, during the parse, so target is held by reference and must still exist
// then, while the local texts are copied into it.
template <class T>
void AddNumber(CLI::App& app, const std::string& name, T& target, NumberRange<T> range,
               const std::string& what) {
    const std::string rangeText = NumberText(range.Lowest) + " to " + NumberText(range.Highest);
    const std::string kind = std::is_floating_point_v<T> ? "a number" : "a whole number";
    app.add_option_function<std::string>(
           name,
           [&target, name, range, rangeText, kind](const std::string& text) {
               // For example, --width 12 is refused with "'12' is not a whole number from 16 to
               // 16384". The target is written only after the check, so it keeps its default until
               // a good value comes.
               const std::optional<T> value = ReadNumber<T>(text);
               if (!value || *value < range.Lowest || *value > range.Highest)
                   throw CLI::ValidationError(name, Shown(text) + " is not " + kind + " from " + rangeText);
               target = *value;
           },
           what + " (" + rangeText + ")")
        ->type_name(std::is_floating_point_v<T> ? "NUMBER" : "N");
}

// A path given empty would name the current folder by accident.
const CLI::Validator NON_EMPTY_PATH(
    [](const std::string& text) { return text.empty() ? std::string("an empty path names nothing") : ""; },
    "");

// The target stays empty when the option is not given, which lets the program tell "not asked"
// from a path.
void AddPath(CLI::App& app, const std::string& name, std::optional<std::string>& target,
             const std::string& what) {
    app.add_option(name, target, what)->check(NON_EMPTY_PATH)->type_name("PATH");
}

// Every option, with its range where it has one. An option is one call here and a field of
// CommandLineOptions.
void AddOptions(CLI::App& app, CommandLineOptions& options) {
    PlayOptions& play = options.Window.Play;
    app.add_flag("--headless", options.Headless,
                 "Run without a window (the default where there is no display)");
    AddPath(app, "--screenshot", options.Screenshot,
            "Render the game offscreen and write its last frame (frame 60 unless --frames says) to this PNG "
            "file, then exit");
    AddNumber(app, "--width", options.Window.Width, PIXELS,
              "Width of the window or screenshot in pixels, default 540");
    AddNumber(app, "--height", options.Window.Height, PIXELS,
              "Height of the window or screenshot in pixels, default 960");
    AddNumber(app, "--frames", play.Frames, FRAMES, "Number of frames to run, then exit");
    AddNumber(app, "--seconds", play.Seconds, SECONDS, "Seconds of game time to run, then exit");
    app.add_flag("--autoplay", play.Autoplay,
                 "Play with the automated player, in frames of exactly 1/60 s (180 s of game by default; the "
                 "default without a display)");
    AddPath(app, "--report", options.ReportFile, "Write the summary of a headless run to this JSON file");
    AddPath(app, "--assets", options.ContentFolder,
            "The content folder (default: ./assets, else the assets folder of the executable's checkout)");
    AddNumber(app, "--seed", play.Session.Seed, SEEDS, "Seed of the world's random numbers, default 1");
    app.add_flag("--fixed-dt", play.FixedFrameTime,
                 "Advance every frame by exactly 1/60 s instead of the measured frame time");
    AddPath(app, "--save-dir", options.SaveDirectory,
            "Folder of the save store (default: the per-user data folder)");
    // Not added through AddPath, because its help names a file or an address; the check for an
    // empty value is the same.
    app.add_option("--remote-config", options.RemoteConfig,
                   "Remote tuning: a JSON file, or an http(s) address fetched once at start")
        ->check(NON_EMPTY_PATH)
        ->type_name("FILE|URL");
    app.add_flag("--analytics-dump", options.AnalyticsDump,
                 "Print the analytics event log of the save folder as JSON lines, then exit");
    app.add_option("--analytics-url", play.Session.AnalyticsUrl,
                   "Also upload the analytics event log to this http(s) address, in batches");
    AddPath(app, "--record", options.RecordFile,
            "Record the run's seed, options and every frame's input and time to this file");
    AddPath(app, "--replay", options.ReplayFile,
            "Play a recording back headless (on an empty save of its own unless --save-dir says) and "
            "compare its figures with the recorded run's; exit 1 if any differs");
    // The folder may be left out: expected(0, 1) accepts a bare --validate, and ParseCommandLine
    // makes sure of the default afterwards.
    app.add_option("--validate", options.Validate,
                   "Check every content file under DIR (default assets), then exit")
        ->expected(0, 1)
        ->default_str("assets")
        ->check(NON_EMPTY_PATH)
        ->type_name("DIR");
}

}  // namespace

// Exactly one outcome is filled in: Options on success, otherwise the exit code with its text. A
// caller tells them apart by whether Options holds a value.
ParsedCommandLine ParseCommandLine(std::span<const char* const> arguments) {
    CommandLineOptions options;
    CLI::App app{"Halvorn: an action-idle base-defence game.", "halvorn"};
    AddOptions(app, options);
    app.footer(CONTROLS);
    ParsedCommandLine parsed;
    try {
        // Throws for --help as well as for mistakes; help is the case that ends with code 0.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        std::ostringstream output;
        std::ostringstream errors;
        // Given streams of its own, exit prints nothing itself. What it writes to errors is
        // dropped, as the message is put together below in the program's own form.
        parsed.ExitCode = app.exit(error, output, errors);
        parsed.Output = output.str();
        if (parsed.ExitCode != 0) {
            // The library has a different code for each kind of mistake; callers get a single one.
            parsed.ExitCode = ParsedCommandLine::EXIT_USAGE;
            parsed.Error =
                std::string("halvorn: ") + error.what() + "\nRun 'halvorn --help' for the options.\n";
        }
        return parsed;
    }
    // A bare --validate can leave the field empty, which would look as if it had not been asked
    // for, so the count decides.
    if (app.count("--validate") > 0 && !options.Validate) options.Validate = "assets";
    // Taken from the counts, since the fields alone do not show whether a value was typed or is
    // the default.
    options.LengthAsked = app.count("--frames") > 0 || app.count("--seconds") > 0;
    parsed.Options = std::move(options);
    return parsed;
}

}  // namespace halvorn
