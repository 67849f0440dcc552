#pragma once

#include <string_view>

namespace halvorn {

struct AdRevenuePaid;

// Turns the mediation's paid impressions into the analytics service's impression events. Only rewarded
// videos are the game's; any other format the mediation may report is left out.
class AdRevenueReporter {
public:
    // `platformName` is the mediation platform's name, a setting.
    static void Report(const AdRevenuePaid& paid, std::string_view platformName);
};

}  // namespace halvorn
