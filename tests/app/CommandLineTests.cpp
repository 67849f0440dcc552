/*
 * Feeds argument lists to ParseCommandLine and checks the three kinds of answer it gives: options
 * to play with, a refusal with an error text and the usage exit code, or help text with exit code
 * 0. The tests go through Parse, which puts the program name in front as on a real command line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace halvorn {
namespace {

ParsedCommandLine Parse(std::vector<const char*> arguments) {
    // Stands where argv[0] does, so that the tests list only what a user types.
    arguments.insert(arguments.begin(), "halvorn");
    return ParseCommandLine(arguments);
}

TEST(CommandLine, ValuesInTheirRangesAreTaken) {
    const ParsedCommandLine parsed =
        Parse({"--seed", "18446744073709551615", "--seconds", "0.5", "--frames", "120", "--width", "1080",
               "--height", "1920", "--save-dir", "/tmp/x", "--fixed-dt"});
    // Stops here on a refusal, because the next line reads through Options.
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    const PlayOptions& play = parsed.Options->Window.Play;
    // 2^64 - 1, the largest seed 64 bits can hold; the refusals below try the number one higher.
    EXPECT_EQ(play.Session.Seed, 18446744073709551615u);
    // 0.5 has an exact binary form, so comparing without a tolerance works.
    EXPECT_EQ(play.Seconds, 0.5);
    EXPECT_EQ(play.Frames, 120);
    EXPECT_EQ(parsed.Options->Window.Width, 1080);
    EXPECT_EQ(parsed.Options->Window.Height, 1920);
    EXPECT_EQ(parsed.Options->SaveDirectory, "/tmp/x");
    EXPECT_TRUE(play.FixedFrameTime);
    EXPECT_TRUE(parsed.Options->LengthAsked);
    EXPECT_TRUE(parsed.Error.empty());
}

// Each refusal names the option and shows the value, cut short when it is long, before anything runs.
TEST(CommandLine, BadValuesAreRefusedNamingTheOptionAndTheValue) {
    // Has to outlive the cases, which keep only a pointer to its characters.
    const std::string huge(400, '9');
    struct Case {
        std::vector<const char*> Arguments;
        // A piece of text that the error has to contain, not the whole message.
        std::string Names;
    };
    const Case cases[] = {
        {{"--seconds", "nan"}, "--seconds: 'nan' is not a number from 0.01 to 31536000"},
        {{"--seconds", "inf"}, "'inf' is not a number"},
        {{"--seconds", "0"}, "'0' is not a number"},
        {{"--seconds", "1e308"}, "'1e308' is not a number"},
        {{"--seconds", "5s"}, "'5s' is not a number"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "'18446744073709551616' is not a whole number"},
        {{"--seed", "1.5"}, "'1.5' is not a whole number"},
        {{"--seed", huge.c_str()}, "--seed: '999999999999999999999999...' is not a whole number"},
        {{"--frames", "0"}, "--frames: '0' is not a whole number from 1 to"},
        {{"--frames", "99999999999"}, "'99999999999' is not a whole number"},
        {{"--width", "-540"}, "--width: '-540' is not a whole number from 16 to 16384"},
        {{"--height", "100000"}, "--height: '100000' is not a whole number"},
        {{"--save-dir", ""}, "--save-dir"},
        {{"--assets", ""}, "--assets"},
        {{"--report", ""}, "--report"},
    };
    for (const Case& test : cases) {
        const ParsedCommandLine parsed = Parse(test.Arguments);
        // Reads the option and its value, so each case needs two arguments.
        SCOPED_TRACE(std::string(test.Arguments[0]) + " " + test.Arguments[1]);
        EXPECT_FALSE(parsed.Options);
        EXPECT_EQ(parsed.ExitCode, ParsedCommandLine::EXIT_USAGE);
        EXPECT_NE(parsed.Error.find(test.Names), std::string::npos) << parsed.Error;
        // The 400 digits of the long seed would break this limit if the message repeated them
        // whole.
        EXPECT_LT(parsed.Error.size(), 200u) << parsed.Error;
    }
}

TEST(CommandLine, TheHelpListsTheControlsAndEachRange) {
    const ParsedCommandLine parsed = Parse({"--help"});
    // Help leaves Options empty just as a refusal does; the exit code 0 and the empty Error tell
    // the two apart.
    EXPECT_FALSE(parsed.Options);
    EXPECT_EQ(parsed.ExitCode, 0);
    EXPECT_TRUE(parsed.Error.empty());
    for (const char* shown : {"drag", "W A S D", "gamepad", "F1", "--seed N", "0 to 18446744073709551615",
                              "0.01 to 31536000", "16 to 16384", "--save-dir"})
        EXPECT_NE(parsed.Output.find(shown), std::string::npos) << shown << "\n" << parsed.Output;
}

TEST(CommandLine, ValidateWithoutAFolderChecksTheDefaultContent) {
    const ParsedCommandLine bare = Parse({"--validate"});
    ASSERT_TRUE(bare.Options) << bare.Error;
    EXPECT_EQ(bare.Options->Validate, "assets");
    const ParsedCommandLine given = Parse({"--validate", "elsewhere"});
    ASSERT_TRUE(given.Options) << given.Error;
    EXPECT_EQ(given.Options->Validate, "elsewhere");
    // Without the flag there is no folder at all, so the default comes in only when validation was
    // asked for.
    EXPECT_FALSE(Parse({}).Options->Validate);
}

}  // namespace
}  // namespace halvorn
