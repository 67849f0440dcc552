#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsSink.h"

namespace halvorn {

// The reports the game sends to the publisher's analytics and the analytics service, by role. What
// the game sends is listed in AnalyticsEvents; senders go through that.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

    static void LevelStarted(int32_t level) { Send(AnalyticsKind::LevelStarted, {}, level, {}); }
    static void LevelCompleted(int32_t level) { Send(AnalyticsKind::LevelCompleted, {}, level, {}); }
    static void LevelFailed(int32_t level) { Send(AnalyticsKind::LevelFailed, {}, level, {}); }
    static void CustomEvent(std::string name, int32_t level, Parameters parameters = {}) {
        Send(AnalyticsKind::Custom, std::move(name), level, std::move(parameters));
    }
    // An event of the analytics service (not the publisher's), with typed parameters in order.
    static void LogEvent(std::string name, Parameters parameters) {
        Send(AnalyticsKind::ServiceEvent, std::move(name), 0, std::move(parameters));
    }

private:
    static void Send(AnalyticsKind kind, std::string name, int32_t level, Parameters parameters) {
        AnalyticsService::Get().Report({kind, std::move(name), level, std::move(parameters)});
    }
};

}  // namespace halvorn
