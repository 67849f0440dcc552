#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

using AnalyticsValue = std::variant<int64_t, double, std::string>;

// The first four are the publisher's reports; ServiceEvent is an event of the analytics service beside it,
// which has a name and typed parameters but no level.
enum class AnalyticsKind : int32_t { LevelStarted, LevelCompleted, LevelFailed, Custom, ServiceEvent };

// One report as the publisher's analytics (or, for ServiceEvent, the analytics service) receives it.
struct AnalyticsEvent {
    AnalyticsKind Kind = AnalyticsKind::Custom;
    std::string Name;   // empty for the level reports
    int32_t Level = 0;  // 0 for a ServiceEvent
    std::vector<std::pair<std::string, AnalyticsValue>> Parameters;
};

// Where reports go: the publisher's and the analytics service on a phone, the local event log
// (AnalyticsLog) on the desktop.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Report(AnalyticsEvent event) = 0;

    static AnalyticsSink& Fallback();
};

using AnalyticsService = ServiceSlot<AnalyticsSink>;

class RecordingAnalyticsSink : public AnalyticsSink {
public:
    std::vector<AnalyticsEvent> Events;
    void Report(AnalyticsEvent event) override { Events.push_back(std::move(event)); }

    // How many custom events of this name were reported.
    size_t CountNamed(const std::string& name) const {
        size_t count = 0;
        for (const AnalyticsEvent& event : Events) count += event.Name == name ? 1 : 0;
        return count;
    }
};

}  // namespace halvorn
