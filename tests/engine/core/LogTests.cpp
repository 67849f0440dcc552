/*
 * Checks how log lines are worded and where they go: to the innermost live capture if there is
 * one, otherwise to stderr unless logging is silenced. Captures are scoped objects that take over
 * on construction and give way on destruction. The silenced flag is global, so a test that sets it
 * has to clear it before it ends.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace halvorn {
namespace {

TEST(LogTest, LinesNameTheLevelAndTheContextObject) {
    EXPECT_EQ(Log::FormatLine(LogLevel::Warning, "Button not found", "Shop"),
              "[warning] Button not found (Shop)");
    EXPECT_EQ(Log::FormatLine(LogLevel::Info, "loaded"), "[info] loaded");
    // An empty context counts as none, so no empty brackets are printed.
    EXPECT_EQ(Log::FormatLine(LogLevel::Error, "bad", ""), "[error] bad");
}

TEST(LogTest, CaptureRecordsEntriesInsteadOfPrinting) {
    // Stderr is recorded around the whole capture, to prove at the end that nothing leaked past
    // it.
    testing::internal::CaptureStderr();
    {
        LogCapture capture;
        Log::Write(LogLevel::Warning, "Idle was not found", "Walker");
        Log::Error("no pool");
        Log::Info("hello");
        Log::Warning("again");

        ASSERT_EQ(capture.Entries().size(), 4u);
        EXPECT_EQ(capture.Entries()[0].Level, LogLevel::Warning);
        EXPECT_EQ(capture.Entries()[0].Message, "Idle was not found");
        EXPECT_EQ(capture.Entries()[0].Context, "Walker");
        EXPECT_TRUE(capture.Contains("was not found"));
        EXPECT_TRUE(capture.Contains("Walk"));  // the context counts too
        EXPECT_FALSE(capture.Contains("missing"));
        // Entries written through Write and through the shortcut for a level are counted alike.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_EQ(capture.Count(LogLevel::Info), 1);
        capture.Clear();
        EXPECT_TRUE(capture.Entries().empty());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LogTest, WritesToStderrWithoutACaptureUnlessSilenced) {
    testing::internal::CaptureStderr();
    Log::Write(LogLevel::Error, "boom", "Door");
    Log::SetSilenced(true);
    EXPECT_TRUE(Log::IsSilenced());
    Log::Write(LogLevel::Error, "hidden");
    {
        LogCapture capture;  // silencing does not stop captures
        Log::Write(LogLevel::Info, "recorded");
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
    // Left on, the flag would silence the tests that run after this one.
    Log::SetSilenced(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] boom (Door)\n");
}

TEST(LogTest, NestedCapturesRecordInTheInnermost) {
    LogCapture outer;
    Log::Info("first");
    {
        LogCapture inner;
        Log::Info("second");
        EXPECT_EQ(inner.Entries().size(), 1u);
        EXPECT_TRUE(inner.Contains("second"));
    }
    // The inner capture has ended, so entries go to the outer one again.
    Log::Info("third");
    ASSERT_EQ(outer.Entries().size(), 2u);
    EXPECT_EQ(outer.Entries()[0].Message, "first");
    EXPECT_EQ(outer.Entries()[1].Message, "third");
}

TEST(LogTest, CapturesEndedOutOfOrderLeaveNoDanglingSink) {
    auto outer = std::make_unique<LogCapture>();
    auto inner = std::make_unique<LogCapture>();
    // Ends the captures in the wrong order. If each one simply restored the sink it had replaced,
    // ending the inner one would bring back the outer one, which is already destroyed.
    outer.reset();
    Log::Info("to inner");
    EXPECT_EQ(inner->Entries().size(), 1u);
    inner.reset();

    testing::internal::CaptureStderr();
    // With both gone, output must fall back to stderr.
    Log::Info("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] to stderr\n");
}

}  // namespace
}  // namespace halvorn
