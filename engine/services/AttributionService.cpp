/*
 * Supplies the fallback attribution service, one shared object whose TrackEvent discards the token
 * it is given.
 */
#include "engine/services/AttributionService.h"

namespace halvorn {

namespace {

class NoAttribution final : public AttributionService {
public:
    void TrackEvent(const std::string&) override {}
};

}  // namespace

AttributionService& AttributionService::Fallback() {
    static NoAttribution service;
    return service;
}

}  // namespace halvorn
