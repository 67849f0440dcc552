/*
 * Checks that an invariant macro leaves its message unbuilt while the condition holds, and ends
 * the program with a full report when it does not. What is expected depends on whether development
 * features are built in.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include <string>

namespace halvorn {
namespace {

TEST(AssertTest, AnInvariantThatHoldsGoesOnWithoutEvaluatingTheMessage) {
    int messagesMade = 0;
    auto message = [&] {
        ++messagesMade;
        return std::string("never needed");
    };
    int checked = 0;
    HALVORN_ASSERT(++checked == 1, message());
    EXPECT_EQ(messagesMade, 0);
#if HALVORN_DEV_FEATURES
    EXPECT_EQ(checked, 1);
#else
    EXPECT_EQ(checked, 0);  // compiled away: the condition is not even evaluated
#endif
}

#if HALVORN_DEV_FEATURES
TEST(AssertDeathTest, ABrokenInvariantStopsNamingTheConditionTheMessageAndTheLine) {
    const int slots = 3;
    const std::string owner = "Turret";
    // The death test runs the statement in a child process and matches its stderr against a
    // pattern: file and line, then the message, then the condition's source text.
    EXPECT_DEATH(HALVORN_ASSERT(slots < 2, owner + " holds more slots than it has"),
                 "AssertTests.cpp:[0-9]+: Turret holds more slots than it has \\(slots < 2 does not hold\\)");
}
#endif

}  // namespace
}  // namespace halvorn
