/*
 * Has the first instance ask the analytics backend for a dependency check, then finishes the start
 * when the answer arrives.
 */
#include "game/services/AnalyticsController.h"

#include <string>

#include "game/framework/EditorDebug.h"

namespace halvorn {

void AnalyticsController::OnCreate() {
    HalvornSingleton_DontDestroyOnLoad::OnCreate();
    if (!IsTheInstance()) return;
    // The answer may come after this object is destroyed, so the callback captures a handle
    // instead of this and tests IsDestroyed as well.
    AnalyticsBackendService::Get().CheckDependencies(
        [self = Handle<AnalyticsController>()](AnalyticsDependencyStatus status) {
            AnalyticsController* controller = self.Get();
            if (controller != nullptr && !controller->IsDestroyed())
                controller->OnDependenciesChecked(status);
        });
}

void AnalyticsController::OnDependenciesChecked(AnalyticsDependencyStatus status) {
    AnalyticsBackend& backend = AnalyticsBackendService::Get();
    backend.SetCollectionEnabled(true);
    if (status != AnalyticsDependencyStatus::Available) {
        EditorDebug::LogError(
            "Analytics dependencies are not all available: " + std::string(ToString(status)),
            &GetGameObject());
        return;
    }
    backend.CreateDefaultApp();
}

}  // namespace halvorn
