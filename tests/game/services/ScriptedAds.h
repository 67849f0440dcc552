#pragma once

#include <string>
#include <utility>

#include "engine/assets/ProjectSettings.h"
#include "engine/scene/World.h"
#include "engine/services/AdCallbackPump.h"
#include "engine/services/ScriptedAdWrapper.h"
#include "engine/services/ServiceSlot.h"
#include "game/services/AdHandler.h"

namespace halvorn::testing {

// Rewarded adverts for a test: a scripted wrapper installed, the service settings the handler starts
// it with, and the frame pump that delivers its answers. Everything is put back when it goes.
struct ScriptedAds {
    // Made-up credentials, shaped like the real ones, so that a test can look for them in what the
    // game writes.
    static constexpr const char* SDK_KEY =
        "tEsTkEy0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789-abcde";
    static constexpr const char* AD_UNIT = "0f1e2d3c4b5a6978";
    static constexpr const char* PLATFORM = "TestMediation";
    static constexpr double REVENUE = 0.0125;

    static ServiceSettings Settings() {
        ServiceSettings settings;
        settings.SdkKey = SDK_KEY;
        settings.AdUnitIds = {AD_UNIT};
        settings.PlatformName = PLATFORM;
        settings.RewardedVideoRevenue = REVENUE;
        return settings;
    }

    explicit ScriptedAds(ServiceSettings settings = Settings())
        : _replaced(AdHandler::SetServiceSettings(std::move(settings))) {}
    ~ScriptedAds() { AdHandler::SetServiceSettings(std::move(_replaced)); }
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    // The world's handler, started now; its wrapper is ready after the next frame.
    AdHandler& StartIn(World& world) {
        world.AddModule<AdCallbackPump>(world);
        return world.CreateObject("AdHandler").AddComponent<AdHandler>();
    }

    ScriptedAdWrapper Wrapper;

private:
    ScopedService<AdWrapper> _useWrapper{Wrapper};
    ServiceSettings _replaced;
};

}  // namespace halvorn::testing
