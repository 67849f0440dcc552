/*
 * Tests the frame time figures against exact ones, and the run report against its JSON and
 * one-line forms. Times go into FrameTimes one by one through Add, and ExpectNear then compares
 * Summary, allowing the stated error on the percentiles but not on the maximum. The small cases
 * carry figures worked out by hand, while the long random run takes its truth from ExactFigures.
 * The report tests parse the JSON back rather than match its text, so its layout and key order do
 * not matter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>
#include <vector>

#include "app/FrameTimes.h"
#include "app/RunReport.h"

namespace halvorn {
namespace {

void ExpectNear(const FrameTimes::Figures& figures, const FrameTimes::Figures& expected) {
    // Within the stated error of the true value, or of the shortest time for times below it.
    const auto near = [](double value, double truth) {
        // For a true time of 0 the relative bound shrinks to 1e-12, so the second arm is what
        // accepts an answer of up to LOWEST_MS there.
        return std::abs(value - truth) <= truth * FrameTimes::RELATIVE_ERROR + 1e-12 ||
               (truth < FrameTimes::LOWEST_MS && std::abs(value - truth) <= FrameTimes::LOWEST_MS);
    };
    EXPECT_PRED2(near, figures.P50, expected.P50);
    EXPECT_PRED2(near, figures.P99, expected.P99);
    EXPECT_DOUBLE_EQ(figures.Max, expected.Max);
}

// The exact figures, from every time kept and sorted, as the histogram stands in for.
FrameTimes::Figures ExactFigures(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto rank = [&](double fraction) {
        // Nearest rank, counted from 1: of four times the median is ceil(2.0) = 2, the second
        // shortest, and P99 is ceil(3.96) = 4, the longest. The list must not be empty, as it
        // would have no valid rank.
        const auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(times.size())));
        return times[std::clamp<size_t>(index, 1, times.size()) - 1];
    };
    return {.P50 = rank(0.50), .P99 = rank(0.99), .Max = times.back()};
}

TEST(FrameTimes, GivesTheMedianThe99thPercentileAndTheLongestFrame) {
    struct Case {
        std::vector<double> Milliseconds;
        FrameTimes::Figures Expected;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // out of order on purpose
    // In the last row -1 and NaN stand as 0, so the sorted times are 0, 0, 3: rank 2 gives 0 and
    // rank 3 gives 3. In the row before it P99 stops at 1e5 while Max keeps the full 3e6.
    const Case cases[] = {
        {{}, {0, 0, 0}},
        {{4.0}, {4, 4, 4}},
        {{1, 2, 3, 4}, {2, 4, 4}},
        {hundred, {50, 99, 100}},
        {{0.25, 0.25, 0.25}, {0.25, 0.25, 0.25}},
        {{0.0, 0.0002, 0.0004}, {0.0002, 0.0004, 0.0004}},  // shorter than the histogram resolves
        {{2, 3e6}, {2, 1e5, 3e6}},                          // longer than it holds
        {{-1, std::nan(""), 3}, {0, 3, 3}},                 // no frame's time counts as none
    };
    for (const Case& test : cases) {
        FrameTimes times;
        for (double value : test.Milliseconds) times.Add(value);
        SCOPED_TRACE(testing::PrintToString(test.Milliseconds));
        ExpectNear(times.Summary(), test.Expected);
        EXPECT_EQ(times.Count(), test.Milliseconds.size());
    }
}

TEST(FrameTimes, ClearingStartsAFreshStretch) {
    FrameTimes times;
    for (double value : {100.0, 1.0, 2.0}) times.Add(value);
    // Had the 100 survived, Max would read 100 below instead of 3.
    times.Clear();
    EXPECT_EQ(times.Count(), 0u);
    for (double value : {2.0, 3.0, 1.0}) times.Add(value);
    ExpectNear(times.Summary(), {2, 3, 3});
}

// A long run of frames spread over four orders of magnitude with a long tail, as a loaded machine gives.
TEST(FrameTimes, ALongRunIsWithinTheStatedErrorOfTheExactFigures) {
    std::mt19937 random(7);
    std::lognormal_distribution<double> typical(std::log(0.4), 0.5);
    std::uniform_real_distribution<double> stall(5.0, 300.0);
    // At 0.005 the stalls are rarer than one in a hundred, so P99 stays among the typical times;
    // at 0.02 and 0.3 it falls among the stalls.
    for (const double stallShare : {0.0, 0.005, 0.02, 0.3}) {
        std::vector<double> all;
        FrameTimes times;
        for (int frame = 0; frame < 200000; ++frame) {
            const double time =
                std::bernoulli_distribution(stallShare)(random) ? stall(random) : typical(random);
            all.push_back(time);
            times.Add(time);
        }
        SCOPED_TRACE(stallShare);
        ExpectNear(times.Summary(), ExactFigures(all));
    }
}

// Its size is fixed when it is built: it owns nothing on the heap, however long the run.
TEST(FrameTimes, HoldsNoMemoryThatGrowsWithTheRun) {
    // A std::vector or any other owning container as a member would make this false.
    EXPECT_TRUE(std::is_trivially_copyable_v<FrameTimes>);
    EXPECT_LE(sizeof(FrameTimes), 16u * 1024u);
}

TEST(RunReport, WritesEveryFigureUnderItsKey) {
    RunReport report;
    report.Frames = 10800;
    report.GameSeconds = 180;
    report.FrameMilliseconds = {.P50 = 0.25, .P99 = 1.5, .Max = 4};
    report.MoneyCollected = 1500;
    report.AreasUnlocked = 5;
    report.EnemiesKilled = 61;
    report.PlayerDeaths = 1;
    report.MaxEnemiesAlive = 10;
    report.PoolSizes = {{"Runner", 4}, {"Zombie", 12}};
    report.LogWarnings = 2;
    const nlohmann::json json = nlohmann::json::parse(report.ToJson());
    EXPECT_EQ(json["frames"], 10800);
    EXPECT_EQ(json["game_seconds"], 180.0);
    EXPECT_EQ(json["frame_ms"]["p99"], 1.5);
    EXPECT_EQ(json["money_collected"], 1500);
    EXPECT_EQ(json["areas_unlocked"], 5);
    EXPECT_EQ(json["log_errors"], 0);
    EXPECT_EQ(json["log_warnings"], 2);
    EXPECT_EQ(json["enemies_killed"], 61);
    EXPECT_EQ(json["player_deaths"], 1);
    EXPECT_EQ(json["max_enemies_alive"], 10);
    EXPECT_EQ(json["pool_sizes"], nlohmann::json({{"Runner", 4}, {"Zombie", 12}}));
    EXPECT_TRUE(json.contains("wall_seconds"));
    const std::string line = report.SummaryLine();
    // The spaces at both ends make the match cover whole fields, so 100 enemies alive would not
    // pass for 10.
    EXPECT_NE(line.find(" enemies_killed=61 player_deaths=1 max_enemies_alive=10 "), std::string::npos)
        << line;
    EXPECT_NE(line.find(" pool_sizes=Runner:4,Zombie:12"), std::string::npos) << line;
}

TEST(RunReport, AnEmptyPoolListIsAnEmptyObject) {
    const nlohmann::json json = nlohmann::json::parse(RunReport{}.ToJson());
    // Checked before emptiness because a JSON null or an empty array would count as empty too.
    EXPECT_TRUE(json["pool_sizes"].is_object());
    EXPECT_TRUE(json["pool_sizes"].empty());
}

TEST(RunReport, NamesTheFileItCouldNotWrite) {
    const Status written = RunReport{}.WriteJson("/no-such-folder/report.json");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("/no-such-folder/report.json"), std::string::npos);
}

}  // namespace
}  // namespace halvorn
