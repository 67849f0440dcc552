#pragma once

#include <string>

#include "engine/content/ProjectSettings.h"
#include "engine/scene/World.h"
#include "engine/services/AdCallbackPump.h"
#include "engine/services/ScriptedAdWrapper.h"
#include "engine/services/ServiceSlot.h"
#include "game/services/AdHandler.h"

namespace halvorn::testing {

// Rewarded adverts for a test: a scripted wrapper installed (put back when it goes), and, in the world
// it starts in, the service settings the handler starts it with and the frame pump that delivers its
// answers.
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

    ScriptedAds() = default;
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    // The world's handler, started now; its wrapper is ready after the next frame.
    AdHandler& StartIn(World& world) {
        AdHandler::SetServiceSettings(world, Services);
        world.AddModule<AdCallbackPump>(world);
        return world.CreateObject("AdHandler").AddComponent<AdHandler>();
    }

    ScriptedAdWrapper Wrapper;
    // What StartIn gives the world's handler.
    ServiceSettings Services = Settings();

private:
    ScopedService<AdWrapper> _useWrapper{Wrapper};
};

}  // namespace halvorn::testing
