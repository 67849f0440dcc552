#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace httplib {
class ClientImpl;
}

namespace halvorn {

// An http(s) address taken apart for the HTTP client. Addresses come from outside (the command line), so
// Parse says exactly what is wrong with one.
struct HttpAddress {
    bool Secure = false;
    std::string Host;
    int Port = 0;
    std::string Target;  // path and query, as sent in the request line

    // "http://host[:port][/path][?query]"; "https://" only in builds with TLS support. No user name or
    // password, no spaces, control or non-ASCII characters; a fragment is dropped.
    static Result<HttpAddress> Parse(std::string_view url);

    // The address as it may be written to the log: scheme, host, port and path, without the query (where
    // an access token may travel) or a user name and password.
    static std::string Printable(std::string_view url);
};

// A client for the address: plain, or TLS with the server's certificate checked.
std::unique_ptr<httplib::ClientImpl> MakeHttpClient(const HttpAddress& address);

}  // namespace halvorn
