#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/AdWrapper.h"

namespace halvorn {
namespace {

TEST(RewardedVideoRevenueSetting, IsReadAsUsDollarsAndAnythingElseIsReportedWhereItIs) {
    const struct {
        const char* Value;
        double Read;
        bool Reported;
    } cases[] = {
        {"0.012", 0.012, false}, {"0", 0.0, false},   {"-0.5", 0.0, true},
        {"\"0.01\"", 0.0, true}, {"5000", 0.0, true}, {"null", 0.0, true},
    };
    TypeRegistry registry;
    for (const auto& test : cases) {
        ContentReport report;
        const std::string project =
            std::string(R"({"services": {"rewardedVideoRevenue": )") + test.Value + "}}";
        ProjectSettings settings =
            LoadProjectSettings(ContentSource::FromMemory({{"project.json", project}}), registry, report);
        EXPECT_EQ(settings.Services.RewardedVideoRevenue, test.Read) << test.Value;
        EXPECT_EQ(AdConfiguration::FromSettings(settings.Services).RewardedVideoRevenue, test.Read)
            << test.Value;
        EXPECT_EQ(report.Contains("project.json:1: services.rewardedVideoRevenue: expected US dollars"),
                  test.Reported)
            << test.Value << "\n"
            << report.ToString();
    }
}

}  // namespace
}  // namespace halvorn
