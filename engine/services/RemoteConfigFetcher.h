#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace halvorn {

struct RemoteConfigFetchOptions {
    std::chrono::milliseconds ConnectTimeout{2000};
    // The longest wait for the next bytes of the answer.
    std::chrono::milliseconds ReadTimeout{2000};
    // A configuration is a few hundred bytes; anything far larger is not one.
    size_t MaxBytes = 64 * 1024;
};

// Fetches the remote configuration's text over HTTP, once, at start. The call returns within
// ConnectTimeout + ReadTimeout whatever the server does (an answer dripping in byte by byte included), so a
// dead or slow server delays the start by that much at most.
class RemoteConfigFetcher {
public:
    explicit RemoteConfigFetcher(RemoteConfigFetchOptions options = {}) : _options(options) {}

    // The body of a 200 answer to a GET of `url` ("http://host[:port]/path"; "https://" only in builds with
    // TLS support). Anything else is an error saying what happened.
    Result<std::string> Fetch(std::string_view url) const;

    // The address as it may be written to the log: scheme, host, port and path, without the query, where
    // an access token may travel.
    static std::string Printable(std::string_view url);

private:
    RemoteConfigFetchOptions _options;
};

}  // namespace halvorn
