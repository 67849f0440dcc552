/*
 * Takes an http or https address apart into the host, port and request target an HTTP client
 * needs, and builds that client. Parse checks the characters, then cuts the text into scheme,
 * authority and target, and ends with an error at the first rule broken. MakeHttpClient checks
 * nothing itself and relies on an address that Parse accepted. Printable does not go through
 * Parse, so an address that Parse refuses can still be shown.
 */
#include "engine/services/HttpAddress.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

constexpr int MAX_PORT = 65535;

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

Result<HttpAddress> HttpAddress::Parse(std::string_view url) {
    using Parsed = Result<HttpAddress>;
    // Runs before any cutting, so the host and target hold printable ASCII only and a line break
    // cannot end the request line early. The position counts from 0.
    for (size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c <= 0x20 || c >= 0x7f) {
            return Parsed::Error("the address has a space, control or non-ASCII character at position " +
                                 FormatInt(static_cast<int64_t>(i)));
        }
    }
    HttpAddress address;
    // Without "://" the whole text is taken as the scheme, so the npos test is what refuses a bare
    // "http".
    const size_t schemeEnd = url.find("://");
    const std::string scheme = Lowered(url.substr(0, schemeEnd));
    if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return Parsed::Error("the address must start with http:// or https://");
    address.Secure = scheme == "https";
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
    if (address.Secure) return Parsed::Error("https:// needs a build with TLS support; use http://");
#endif

    const std::string_view rest = url.substr(schemeEnd + 3);
    const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = rest.substr(authorityEnd);
    target = target.substr(0, target.find('#'));
    if (authority.find('@') != std::string_view::npos)
        return Parsed::Error("a user name or password in the address is not supported");

    std::string_view portText;
    bool hasPort = false;
    // Brackets keep an IPv6 address's own colons apart from the port's: "[::1]:8080" gives the
    // host "::1" and the port text "8080".
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return Parsed::Error("the address has an unclosed '[' in its host");
        address.Host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return Parsed::Error("the address has text after its host's ']'");
        hasPort = !after.empty();
        portText = hasPort ? after.substr(1) : after;
    } else {
        const size_t colon = authority.find(':');
        address.Host = std::string(authority.substr(0, colon));
        hasPort = colon != std::string_view::npos;
        portText = hasPort ? authority.substr(colon + 1) : std::string_view();
    }
    if (address.Host.empty()) return Parsed::Error("the address has no host");

    address.Port = address.Secure ? 443 : 80;
    if (hasPort) {
        int port = 0;
        const auto parsed = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // from_chars stops at the first character that is no digit, so the end pointer must be
        // compared too, or "80a" would pass as 80. A colon with nothing after it is refused.
        if (portText.empty() || parsed.ec != std::errc() || parsed.ptr != portText.data() + portText.size() ||
            port < 1 || port > MAX_PORT) {
            return Parsed::Error("the address's port '" + std::string(portText) +
                                 "' is not a number from 1 to 65535");
        }
        address.Port = port;
    }
    // The request line needs a path: "" becomes "/" and "?q=1" becomes "/?q=1".
    address.Target =
        target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return Parsed::Ok(std::move(address));
}

std::string HttpAddress::Printable(std::string_view url) {
    const std::string_view shown = url.substr(0, url.find_first_of("?#"));
    const size_t schemeEnd = shown.find("://");
    const size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const size_t authorityEnd = std::min(shown.find('/', authorityStart), shown.size());
    const size_t at = shown.substr(0, authorityEnd).rfind('@');
    if (at != std::string_view::npos && at >= authorityStart)
        return std::string(shown.substr(0, authorityStart)) + std::string(shown.substr(at + 1));
    return std::string(shown);
}

std::unique_ptr<httplib::ClientImpl> MakeHttpClient(const HttpAddress& address) {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    if (address.Secure) {
        auto client = std::make_unique<httplib::SSLClient>(address.Host, address.Port);
        client->enable_server_certificate_verification(true);
        return client;
    }
#endif
    // Without TLS support Parse refuses https, so a parsed address that gets here is a plain one.
    return std::make_unique<httplib::ClientImpl>(address.Host, address.Port);
}

}  // namespace halvorn
