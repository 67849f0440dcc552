/*
 * Passes the paid impressions of rewarded videos on to AnalyticsEvents, which sends each as two
 * events; other formats end here.
 */
#include "game/services/AdRevenueReporter.h"

#include "engine/services/AdWrapper.h"
#include "game/services/AnalyticsEvents.h"

namespace halvorn {

void AdRevenueReporter::Report(const AdRevenuePaid& paid, std::string_view platformName) {
    if (paid.Format != AdWrapper::REWARDED_VIDEO_FORMAT) return;
    AnalyticsEvents::AdImpression(platformName, paid.NetworkName, paid.AdUnitId, paid.Format, paid.Revenue);
}

}  // namespace halvorn
