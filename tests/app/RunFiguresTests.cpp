#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/FrameTimes.h"
#include "app/RunReport.h"

namespace halvorn {
namespace {

TEST(FrameTimes, GivesTheMedianThe99thPercentileAndTheLongestFrame) {
    struct Case {
        std::vector<double> Milliseconds;
        size_t Since;
        FrameTimes::Figures Expected;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // out of order on purpose
    const Case cases[] = {
        {{}, 0, {0, 0, 0}},
        {{4.0}, 0, {4, 4, 4}},
        {{1, 2, 3, 4}, 0, {2, 4, 4}},
        {hundred, 0, {50, 99, 100}},
        {{100, 1, 2, 3}, 1, {2, 3, 3}},  // a window leaves the earlier frames
                                         // out
        {{1, 2}, 5, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        FrameTimes times;
        for (double value : test.Milliseconds) times.Add(value);
        const FrameTimes::Figures figures = times.Since(test.Since);
        EXPECT_DOUBLE_EQ(figures.P50, test.Expected.P50);
        EXPECT_DOUBLE_EQ(figures.P99, test.Expected.P99);
        EXPECT_DOUBLE_EQ(figures.Max, test.Expected.Max);
    }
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
    EXPECT_NE(line.find(" enemies_killed=61 player_deaths=1 max_enemies_alive=10 "), std::string::npos)
        << line;
    EXPECT_NE(line.find(" pool_sizes=Runner:4,Zombie:12"), std::string::npos) << line;
}

TEST(RunReport, AnEmptyPoolListIsAnEmptyObject) {
    const nlohmann::json json = nlohmann::json::parse(RunReport{}.ToJson());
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
