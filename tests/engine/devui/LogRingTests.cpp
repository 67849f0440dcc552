/*
 * Checks that a log ring hears the log from its construction until its end, keeps the last lines
 * up to its capacity and lists those at or above a level. A capture runs beside each ring, and
 * both must receive the lines.
 */
#if HALVORN_DEV_FEATURES

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/devui/LogRing.h"

namespace halvorn {
namespace {

std::vector<std::string> Messages(const std::vector<const LogEntry*>& lines) {
    std::vector<std::string> messages;
    for (const LogEntry* line : lines) messages.push_back(line->Message);
    return messages;
}

TEST(LogRing, KeepsTheLastLinesInOrder) {
    LogCapture quiet;  // a capture does not hide the lines from the panel
    LogRing ring(3);
    Log::Info("one");
    Log::Warning("two", "Gate");
    Log::Error("three");
    Log::Info("four");
    Log::Warning("five");

    // Five lines into three places push out "one" and "two". With "two" goes a warning, so "five"
    // is the one left; Count matches the exact level, or the error "three" would raise it to 2.
    EXPECT_EQ(Messages(ring.Lines(LogLevel::Info)), (std::vector<std::string>{"three", "four", "five"}));
    EXPECT_EQ(ring.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(ring.Count(LogLevel::Error), 1u);
    EXPECT_EQ(quiet.Entries().size(), 5u);  // the capture still records everything
}

TEST(LogRing, FiltersByLevelAndKeepsTheContext) {
    LogCapture quiet;
    LogRing ring;
    Log::Info("loaded");
    Log::Warning("Button not found", "Shop");
    Log::Error("no pool");

    EXPECT_EQ(Messages(ring.Lines(LogLevel::Warning)),
              (std::vector<std::string>{"Button not found", "no pool"}));
    EXPECT_EQ(Messages(ring.Lines(LogLevel::Error)), std::vector<std::string>{"no pool"});
    EXPECT_EQ(ring.Lines(LogLevel::Warning).front()->Context, "Shop");
    ring.Clear();
    EXPECT_TRUE(ring.Lines(LogLevel::Info).empty());
}

TEST(LogRing, StopsListeningWhenItEnds) {
    LogCapture quiet;
    LogRing kept;
    // The optional lets this ring end in the middle of the test while the other goes on listening.
    std::optional<LogRing> ended(std::in_place);
    Log::Info("both");
    ended.reset();
    Log::Info("after");
    EXPECT_EQ(Messages(kept.Lines(LogLevel::Info)), (std::vector<std::string>{"both", "after"}));
}

TEST(LogRing, AListenerThatLogsDoesNotHearItself) {
    LogCapture capture;
    int heard = 0;
    LogListener echo([&heard](const LogEntry& entry) {
        ++heard;
        Log::Info("echo of " + entry.Message);
    });
    // Without the guard the listener would call itself without end. The echo is logged while
    // "ping" is still being handed round, so the capture gets it first.
    Log::Info("ping");
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(capture.Entries().size(), 2u);  // the echo still reaches the capture
    EXPECT_EQ(capture.Entries()[0].Message, "echo of ping");
}

}  // namespace
}  // namespace halvorn

#endif
