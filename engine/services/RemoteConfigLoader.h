#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/RemoteConfig.h"
#include "engine/services/RemoteConfigFetcher.h"

namespace halvorn {

// Decides once, at start, where this run's remote configuration comes from. The first source that works
// wins:
//   1. `source` is a file path: that JSON file;
//   2. `source` is an address (http://...): the answer fetched from it, once, within the fetch options'
//      timeouts; a good answer is also kept in the save folder, and when a later fetch fails (no network,
//      an HTTP error, a broken or oversized answer) that kept answer is played instead;
//   3. the built-in defaults: an empty configuration, so every read gives its key's default.
// Whatever goes wrong costs one log line naming the source and the reason, and the game starts.
class RemoteConfigLoader {
public:
    static constexpr std::string_view CACHE_FILE_NAME = "remote-config.json";

    // `source` is the value of --remote-config (none: the built-in defaults). `saveDirectory` is the folder
    // of the save store (none, as in headless runs on an in-memory store: nothing is cached).
    static RemoteConfig FromCommandLine(const std::optional<std::string>& source,
                                        const std::optional<std::filesystem::path>& saveDirectory,
                                        const RemoteConfigFetchOptions& options = {});

    static std::filesystem::path CacheFile(const std::filesystem::path& saveDirectory) {
        return saveDirectory / CACHE_FILE_NAME;
    }

    static bool IsAddress(std::string_view source) { return source.find("://") != std::string_view::npos; }
};

}  // namespace halvorn
