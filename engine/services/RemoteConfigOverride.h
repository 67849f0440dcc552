#pragma once

#include <utility>

#include "engine/services/RemoteConfig.h"

namespace halvorn {

// Plays a remote configuration for as long as it lives, then puts back the one it replaced: headless
// runs and tests script the values this way instead of fetching them.
class RemoteConfigOverride {
public:
    explicit RemoteConfigOverride(RemoteConfig config)
        : _replaced(RemoteConfig::SetCurrent(std::move(config))) {}
    explicit RemoteConfigOverride(RemoteValueTable values)
        : RemoteConfigOverride(RemoteConfig(std::move(values))) {}
    ~RemoteConfigOverride() { RemoteConfig::SetCurrent(std::move(_replaced)); }
    RemoteConfigOverride(const RemoteConfigOverride&) = delete;
    RemoteConfigOverride& operator=(const RemoteConfigOverride&) = delete;

private:
    RemoteConfig _replaced;
};

}  // namespace halvorn
