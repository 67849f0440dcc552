#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// What the analytics service's dependency check found. Anything but Available is a problem that the
// game logs and plays on with.
enum class AnalyticsDependencyStatus : int32_t { Available, Missing, Disabled, UpdateRequired, Failed };

std::string_view ToString(AnalyticsDependencyStatus status);

// The start-up side of the analytics service beside the publisher's: it checks what it depends on,
// collects, and makes its default app instance. Its events are reports of kind ServiceEvent
// (AnalyticsSink), so they land where every other report does.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    // The answer comes later, once, on the main thread.
    virtual void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void CreateDefaultApp() = 0;

    // Answers every check at once with Available; there is nothing to collect or create on a desktop.
    static AnalyticsBackend& Fallback();
};

using AnalyticsBackendService = ServiceSlot<AnalyticsBackend>;

// Holds each check until the test answers it with the scripted status, and keeps what the game asked.
class ScriptedAnalyticsBackend : public AnalyticsBackend {
public:
    AnalyticsDependencyStatus Status = AnalyticsDependencyStatus::Available;
    bool CollectionEnabled = false;
    int DefaultAppsCreated = 0;

    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> onChecked) override {
        _pending.push_back(std::move(onChecked));
    }
    void SetCollectionEnabled(bool enabled) override { CollectionEnabled = enabled; }
    void CreateDefaultApp() override { ++DefaultAppsCreated; }

    size_t PendingChecks() const { return _pending.size(); }
    // Answers the checks asked so far, in order.
    void FinishChecks() {
        std::vector<std::function<void(AnalyticsDependencyStatus)>> answering;
        answering.swap(_pending);
        for (auto& onChecked : answering) {
            if (onChecked) onChecked(Status);
        }
    }

private:
    std::vector<std::function<void(AnalyticsDependencyStatus)>> _pending;
};

}  // namespace halvorn
