/*
 * Gives the desktop an analytics start-up that needs no outside service: one shared backend, built
 * on first use, answers a dependency check inside the call itself, and ToString turns a status
 * into text.
 */
#include "engine/services/AnalyticsBackend.h"

namespace halvorn {

namespace {

class DesktopAnalyticsBackend final : public AnalyticsBackend {
public:
    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> onChecked) override {
        // The callback runs before this call returns, so whatever it touches must be ready before
        // the check is asked for.
        if (onChecked) onChecked(AnalyticsDependencyStatus::Available);
    }
    void SetCollectionEnabled(bool) override {}
    void CreateDefaultApp() override {}
};

}  // namespace

std::string_view ToString(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::Missing:
            return "Missing";
        case AnalyticsDependencyStatus::Disabled:
            return "Disabled";
        case AnalyticsDependencyStatus::UpdateRequired:
            return "UpdateRequired";
        case AnalyticsDependencyStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}

AnalyticsBackend& AnalyticsBackend::Fallback() {
    static DesktopAnalyticsBackend backend;
    return backend;
}

}  // namespace halvorn
