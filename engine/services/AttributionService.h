#pragma once

#include <string>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// The attribution service: an event is named by its token. Tokens are settings; nothing may log them.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& token) = 0;

    // Tracks nothing: the desktop has no attribution.
    static AttributionService& Fallback();
};

using Attribution = ServiceSlot<AttributionService>;

// Keeps every token it was given, in order, for tests to compare with the settings they used.
class RecordingAttribution : public AttributionService {
public:
    std::vector<std::string> Tracked;
    void TrackEvent(const std::string& token) override { Tracked.push_back(token); }
};

}  // namespace halvorn
