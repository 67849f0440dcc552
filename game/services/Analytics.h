#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsSink.h"

namespace halvorn {

// The reports the game sends to the publisher's analytics, by role.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

    static void LevelStarted(int32_t level) { Send(AnalyticsKind::LevelStarted, {}, level, {}); }
    static void LevelCompleted(int32_t level) { Send(AnalyticsKind::LevelCompleted, {}, level, {}); }
    static void LevelFailed(int32_t level) { Send(AnalyticsKind::LevelFailed, {}, level, {}); }
    static void CustomEvent(std::string name, int32_t level, Parameters parameters = {}) {
        Send(AnalyticsKind::Custom, std::move(name), level, std::move(parameters));
    }

private:
    static void Send(AnalyticsKind kind, std::string name, int32_t level, Parameters parameters) {
        AnalyticsService::Get().Report({kind, std::move(name), level, std::move(parameters)});
    }
};

}  // namespace halvorn
