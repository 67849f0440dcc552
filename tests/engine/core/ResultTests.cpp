/*
 * Pins down how Result and Status report success and failure: through ok(), the bool conversion,
 * the error text and, for Result, the value or a fallback. What value() does on a failure depends
 * on HALVORN_DEV_FEATURES, so one of two tests is compiled: with it the process must die with a
 * message, without it a default value is handed out.
 */
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace halvorn {
namespace {

// Digits are contiguous in the character set, so '7' - '0' is 7.
Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') {
        return Result<int>::Error(std::string("not a digit: ") + c);
    }
    return Result<int>::Ok(c - '0');
}

TEST(ResultTest, CarriesAValueOrAnError) {
    const Result<int> good = ParseDigit('7');
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(static_cast<bool>(good));
    EXPECT_EQ(good.value(), 7);
    EXPECT_TRUE(good.error().empty());

    const Result<int> bad = ParseDigit('x');
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(static_cast<bool>(bad));
    EXPECT_EQ(bad.error(), "not a digit: x");
    EXPECT_EQ(bad.ValueOr(-1), -1);
    EXPECT_EQ(good.ValueOr(-1), 7);
    EXPECT_EQ(Result<int>::Error("").error(), "unknown error");
}

#if HALVORN_DEV_FEATURES
// Each way of reading the value stops, naming the error and the line that read it.
TEST(ResultDeathTest, ReadingTheValueOfAFailureStopsADevelopmentBuild) {
    Result<std::vector<int>> failed = Result<std::vector<int>>::Error("disk gone");
    const Result<std::vector<int>>& constant = failed;
    // The line number is left open so that edits above do not break the pattern.
    const char* stop = "ResultTests.cpp:[0-9]+: value\\(\\) of a failed Result: disk gone";
    // Covers the const, lvalue and rvalue reads. Each statement runs in a child process, so failed
    // is neither changed nor moved from here.
    EXPECT_DEATH((void)constant.value(), stop);
    EXPECT_DEATH(failed.value().push_back(1), stop);
    EXPECT_DEATH((void)std::move(failed).value(), stop);
}
#else
TEST(ResultTest, ValueOfAFailureIsADefaultAndStaysAFailure) {
    Result<std::vector<int>> failed = Result<std::vector<int>>::Error("gone");
    EXPECT_TRUE(failed.value().empty());
    failed.value().push_back(1);  // harmless: the result still reads as failed
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "gone");
    EXPECT_EQ(std::move(Result<std::unique_ptr<int>>::Error("no")).value(), nullptr);
}
#endif

TEST(ResultTest, HoldsMoveOnlyValues) {
    Result<std::unique_ptr<int>> made = Result<std::unique_ptr<int>>::Ok(std::make_unique<int>(5));
    // A unique_ptr cannot be copied, so value() has to be called on an rvalue to move it out.
    std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
    EXPECT_EQ(Result<std::unique_ptr<int>>::Error("no").ValueOr(nullptr), nullptr);
}

TEST(StatusTest, OkOrError) {
    EXPECT_TRUE(Status::Ok().ok());
    EXPECT_TRUE(Status::Ok().error().empty());
    const Status failed = Status::Error("disk full");
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(static_cast<bool>(failed));
    EXPECT_EQ(failed.error(), "disk full");
    EXPECT_FALSE(Status::Error("").ok());
    EXPECT_EQ(Status::Error("").error(), "unknown error");
}

}  // namespace
}  // namespace halvorn
