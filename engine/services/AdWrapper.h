#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ProjectSettings.h"
#include "engine/events/Event.h"
#include "engine/services/ServiceSlot.h"

namespace halvorn {

// How a rewarded video ended; the numbers are what the ad wrapper reports.
enum class RewardedAdResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

// What the wrapper is started with. The key and the ad units are credentials: like the settings they
// come from, this has no text form, and nothing may log or send them.
struct AdConfiguration {
    std::string SdkKey;
    std::vector<std::string> RewardedAdUnitIds;
    // What one shown rewarded video earns, in US dollars, for wrappers that cannot ask a mediation.
    double RewardedVideoRevenue = 0;

    static AdConfiguration FromSettings(const ServiceSettings& settings) {
        return {settings.SdkKey, settings.AdUnitIds, settings.RewardedVideoRevenue};
    }
};

// One paid impression, as the ad mediation reports it.
struct AdRevenuePaid {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string Format;
    double Revenue = 0;
};

// The publisher's ad wrapper over its ad mediation: started once with the configuration, it raises
// OnReady when it can serve, and for each rewarded video shown its result, its closing and the revenue
// it paid. Whatever thread the mediation answers on, the events are raised only from DeliverCallbacks,
// which the frame calls once on the main thread (AdCallbackPump), so subscribers may touch the game.
//
// The scripted wrapper serves tests and automated play. The desktop's full-screen video panel is one
// more AdWrapper: ShowRewarded opens the panel, and its close raises the result and the closing here.
class AdWrapper {
public:
    static constexpr std::string_view REWARDED_VIDEO_FORMAT = "Rewarded Video";

    Event<> OnReady;
    Event<RewardedAdResult> OnRewardedResult;
    Event<> OnRewardedClosed;
    Event<const AdRevenuePaid&> OnRevenuePaid;

    AdWrapper() = default;
    AdWrapper(const AdWrapper&) = delete;
    AdWrapper& operator=(const AdWrapper&) = delete;
    virtual ~AdWrapper() = default;

    virtual void Initialize(AdConfiguration configuration) = 0;
    virtual bool IsRewardedAvailable() = 0;
    // Returns at once; what the video did arrives through the events, frames later.
    virtual void ShowRewarded() = 0;
    // Raises what has come due after another `elapsedSeconds` of real time.
    virtual void DeliverCallbacks(float elapsedSeconds) = 0;

    // No adverts at all: never ready, nothing ever available.
    static AdWrapper& Fallback();
};

using AdWrappers = ServiceSlot<AdWrapper>;

}  // namespace halvorn
