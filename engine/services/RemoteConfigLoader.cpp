/*
 * Turns the command line's source into a RemoteConfig, falling back step by step instead of
 * failing. FromCommandLine picks FromFile or FromAddress; an address whose answer cannot be
 * fetched or parsed leads on to FromCache, and the last resort is an empty configuration. Errors
 * travel as Result values up to the function that writes the log line. Nothing here installs the
 * configuration: the caller receives it.
 */
#include "engine/services/RemoteConfigLoader.h"

#include <system_error>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigFile.h"

namespace halvorn {

namespace {

constexpr std::string_view DEFAULTS = "; playing with the built-in defaults";

void ReportLoaded(const RemoteConfig& config) {
    const size_t keys = config.Size();
    Log::Info("Remote configuration: " + FormatCount(static_cast<int64_t>(keys), "key", "keys") + " from " +
              config.Origin());
}

// Shared by the file and cache paths. A read error and a parse error come back in the same form,
// so callers need a single check.
Result<RemoteConfig> ReadJsonFile(const std::filesystem::path& file, const std::string& origin,
                                  const RemoteConfigFetchOptions& options) {
    Result<std::string> text = RemoteConfigFile::Read(file, options.MaxBytes);
    if (!text) return Result<RemoteConfig>::Error(text.error());
    return RemoteConfig::FromJson(text.value(), origin);
}

RemoteConfig FromFile(const std::filesystem::path& file, const RemoteConfigFetchOptions& options) {
    const std::string origin = "file '" + file.string() + "'";
    Result<RemoteConfig> config = ReadJsonFile(file, origin, options);
    if (!config) {
        Log::Warning("Remote configuration " + origin + " not used: " + config.error() +
                     std::string(DEFAULTS));
        return RemoteConfig();
    }
    ReportLoaded(config.value());
    return std::move(config).value();
}

// What the failed fetch falls back to, and the end of its log line.
RemoteConfig FromCache(const std::optional<std::filesystem::path>& saveDirectory,
                       const RemoteConfigFetchOptions& options, std::string& line) {
    // FromCache writes no log itself: it extends the caller's `line` on each path, so that a
    // failed fetch and its fallback end up in one warning.
    if (!saveDirectory) {
        line += DEFAULTS;
        return RemoteConfig();
    }
    const std::filesystem::path file = RemoteConfigLoader::CacheFile(*saveDirectory);
    std::error_code error;
    // Asked separately so that a first run is described as having no kept answer, not as having a
    // bad one. The error_code overload does not throw; a failed check counts as absent.
    if (!std::filesystem::exists(file, error)) {
        line += "; no answer was kept from an earlier run";
        line += DEFAULTS;
        return RemoteConfig();
    }
    const std::string origin = "the answer kept in '" + file.string() + "'";
    // The kept text goes through the same size limit and parser as a fresh answer, so a damaged
    // copy ends in the defaults.
    Result<RemoteConfig> config = ReadJsonFile(file, origin, options);
    if (!config) {
        line += "; " + origin + " is not usable either (" + config.error() + ")";
        line += DEFAULTS;
        return RemoteConfig();
    }
    line += "; playing " + origin;
    return std::move(config).value();
}

RemoteConfig FromAddress(const std::string& url, const std::optional<std::filesystem::path>& saveDirectory,
                         const RemoteConfigFetchOptions& options) {
    // Log lines and the configuration's origin use this printable form; the full `url`, query
    // included, goes to Fetch alone.
    const std::string origin = RemoteConfigFetcher::Printable(url);
    Result<std::string> body = RemoteConfigFetcher(options).Fetch(url);
    // A failed fetch is rewrapped as a failed configuration, so the branch below covers network
    // errors and unusable JSON alike.
    Result<RemoteConfig> config =
        body ? RemoteConfig::FromJson(body.value(), origin) : Result<RemoteConfig>::Error(body.error());
    if (!config) {
        std::string line = "Remote configuration from " + origin + " not used: " + config.error();
        RemoteConfig fallback = FromCache(saveDirectory, options, line);
        Log::Warning(line);
        return fallback;
    }
    // Reached only after the answer has parsed, so a broken one never overwrites the last good
    // copy. The body is stored as received and parsed again when it is needed.
    if (saveDirectory) {
        std::error_code error;
        // The error is not looked at here: if the folder is still missing, the write below fails
        // and gives the reason.
        std::filesystem::create_directories(*saveDirectory, error);
        const Status kept =
            RemoteConfigFile::WriteAtomically(RemoteConfigLoader::CacheFile(*saveDirectory), body.value());
        // Failing to keep the answer costs a warning; this run still plays what it fetched.
        if (!kept)
            Log::Warning("Remote configuration: the answer cannot be kept for the next run: " + kept.error());
    }
    ReportLoaded(config.value());
    return std::move(config).value();
}

}  // namespace

RemoteConfig RemoteConfigLoader::FromCommandLine(const std::optional<std::string>& source,
                                                 const std::optional<std::filesystem::path>& saveDirectory,
                                                 const RemoteConfigFetchOptions& options) {
    if (!source) return RemoteConfig();
    if (IsAddress(*source)) return FromAddress(*source, saveDirectory, options);
    return FromFile(*source, options);
}

}  // namespace halvorn
