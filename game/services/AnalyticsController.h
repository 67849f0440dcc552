#pragma once

#include "engine/services/AnalyticsBackend.h"
#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Starts the analytics service once per run: the first controller survives scene loads and asks the
// service to check its dependencies; later ones (a copy in each scene) remove themselves. When the check
// answers, collection is switched on either way, since the service keeps what it can; a problem is one
// error naming the status, otherwise the service's default app is made.
class AnalyticsController : public HalvornSingleton_DontDestroyOnLoad<AnalyticsController> {
public:
    static void Reflect(TypeBuilder<AnalyticsController>&) {}

    void OnCreate() override;

private:
    void OnDependenciesChecked(AnalyticsDependencyStatus status);
};

}  // namespace halvorn
