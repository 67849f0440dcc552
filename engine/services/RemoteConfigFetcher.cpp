/*
 * Downloads one small text body over HTTP without letting the network hold the caller past a
 * deadline. Fetch parses the address, prepares a client and hands it to an Exchange, whose Run
 * performs the request on a helper thread while the calling thread blocks in WaitUntil. The two
 * threads meet at _outcome and _finished, both guarded by _mutex and announced through _done. When
 * the deadline passes first, the request is cut off, given a moment to end, and its thread is then
 * joined or detached.
 */
#include "engine/services/RemoteConfigFetcher.h"

#include <httplib.h>

#include <charconv>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Format.h"
#include "engine/services/HttpAddress.h"

namespace halvorn {

namespace {

// After the deadline the request is cut off; this is how long the cut-off request gets to wind down
// before it is left to finish on its own (only a host name lookup can take longer).
constexpr auto WIND_DOWN = std::chrono::milliseconds(200);

std::string DescribeFailure(httplib::Error error, const RemoteConfigFetchOptions& options) {
    switch (error) {
        case httplib::Error::Connection:
            return "cannot connect";
        case httplib::Error::ConnectionTimeout:
            return "no connection within " + FormatInt(options.ConnectTimeout.count()) + " ms";
        // Read stands for a broken connection as well as an expired read timeout, so the text has
        // to allow for both.
        case httplib::Error::Read:
            return "the answer broke off or stalled for more than " + FormatInt(options.ReadTimeout.count()) +
                   " ms";
        case httplib::Error::SSLConnection:
            return "the TLS handshake failed";
        case httplib::Error::SSLServerVerification:
            return "the server's certificate was not accepted";
        default:
            return "the request failed (" + httplib::to_string(error) + ")";
    }
}

// One request, run on a helper thread so that the caller can stop waiting at its deadline whatever the
// network does. Shared, because a request stuck in a host name lookup may outlive the caller's wait.
class Exchange {
public:
    // Takes ownership of the client and copies the options, so a request that is left running uses
    // nothing that belongs to the fetcher.
    Exchange(std::unique_ptr<httplib::ClientImpl> client, RemoteConfigFetchOptions options)
        : _client(std::move(client)), _options(options) {}

    // Body of the helper thread. An exception leaving a thread function would end the process, so
    // whatever Request throws is turned into an error outcome.
    void Run(const std::string& target) {
        Result<std::string> outcome = Result<std::string>::Error("no answer");
        try {
            outcome = Request(target);
        } catch (const std::exception& error) {
            outcome = Result<std::string>::Error(std::string("the HTTP client failed: ") + error.what());
        } catch (...) {
            outcome = Result<std::string>::Error("the HTTP client failed");
        }
        {
            // The outcome is stored before the flag is raised, under the lock the waiting side
            // tests the flag with, so a waiter that sees _finished also finds the outcome
            // complete.
            std::lock_guard lock(_mutex);
            _outcome = std::move(outcome);
            _finished = true;
        }
        _done.notify_all();
    }

    // The outcome, or nothing if the request was still running at the deadline; it is then cut off.
    std::optional<Result<std::string>> WaitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(_mutex);
        // The predicate is tested before sleeping and after each wake-up, so an early finish is
        // not missed and a spurious wake-up does not count as an answer. The outcome is moved out
        // and can be taken once.
        if (_done.wait_until(lock, deadline, [this] { return _finished; })) return std::move(_outcome);
        // Run needs this mutex to publish the outcome of the request that stop() cuts off, so it
        // must be free by then.
        lock.unlock();
        _client->stop();
        return std::nullopt;
    }

    // True once Run has published, which tells Fetch that a join will be short. An outcome
    // arriving this late is dropped, and Fetch still reports the timeout.
    bool WindDown() {
        std::unique_lock lock(_mutex);
        return _done.wait_for(lock, WIND_DOWN, [this] { return _finished; });
    }

private:
    // Streams the answer through two callbacks: the first judges status and headers before the
    // body is taken, the second collects the body. Returning false from either makes httplib
    // abandon the request, so the reason is left in `status` or `tooLarge`.
    Result<std::string> Request(const std::string& target) {
        std::string body;
        int status = 0;
        bool tooLarge = false;
        const size_t maxBytes = _options.MaxBytes;
        auto response = _client->Get(
            target, httplib::Headers{{"Accept", "application/json"}},
            [&](const httplib::Response& head) {
                status = head.status;
                if (status != 200) return false;
                // Refuses an oversized answer before taking its body: with a limit of 65536, a
                // declared 70000 stops here. A missing or unparsable length passes, because the
                // body callback counts the real bytes.
                const std::string length = head.get_header_value("Content-Length");
                uint64_t declared = 0;
                auto parsed = std::from_chars(length.data(), length.data() + length.size(), declared);
                if (!length.empty() && parsed.ec == std::errc() && declared > maxBytes) {
                    tooLarge = true;
                    return false;
                }
                return true;
            },
            [&](const char* data, size_t size) {
                // body.size() never exceeds maxBytes, so the subtraction cannot wrap, as adding to
                // a huge `size` could. With a limit of 65536 and 65000 bytes collected, 536 more
                // are accepted and 537 are refused.
                if (size > maxBytes - body.size()) {
                    tooLarge = true;
                    return false;
                }
                body.append(data, size);
                return true;
            });
        // Our own reasons come before the library's error, which for an abandoned request would
        // merely say it was cancelled. A status still at 0 means no headers arrived, and that is
        // left to DescribeFailure.
        if (status != 0 && status != 200)
            return Result<std::string>::Error("the server answered HTTP " + FormatInt(status));
        if (tooLarge)
            return Result<std::string>::Error("the answer is larger than " +
                                              FormatInt(static_cast<int64_t>(maxBytes)) + " bytes");
        if (!response) return Result<std::string>::Error(DescribeFailure(response.error(), _options));
        return Result<std::string>::Ok(std::move(body));
    }

    std::unique_ptr<httplib::ClientImpl> _client;
    RemoteConfigFetchOptions _options;
    std::mutex _mutex;
    std::condition_variable _done;
    // Goes from false to true once, under _mutex, and is never reset: an Exchange serves a single
    // request.
    bool _finished = false;
    Result<std::string> _outcome = Result<std::string>::Error("no answer");
};

}  // namespace

Result<std::string> RemoteConfigFetcher::Fetch(std::string_view url) const {
    Result<HttpAddress> address = HttpAddress::Parse(url);
    if (!address) return Result<std::string>::Error(address.error());

    std::unique_ptr<httplib::ClientImpl> client = MakeHttpClient(address.value());
    client->set_connection_timeout(_options.ConnectTimeout);
    client->set_read_timeout(_options.ReadTimeout);
    client->set_write_timeout(_options.ReadTimeout);
    client->set_keep_alive(false);
    // A redirect is not followed, so a 302 reaches Request as its own status and becomes an error.
    client->set_follow_location(false);

    // The read timeout starts anew with each piece of data, so it cannot bound a slowly dripping
    // answer; this fixed point can. The default options give 2000 + 2000 = 4000 ms.
    const auto deadline = std::chrono::steady_clock::now() + _options.ConnectTimeout + _options.ReadTimeout;
    auto exchange = std::make_shared<Exchange>(std::move(client), _options);
    std::thread worker;
    try {
        // The lambda holds its own reference to the exchange and its own copy of the target, since
        // a detached helper may use both after Fetch has returned.
        worker = std::thread([exchange, target = address.value().Target] { exchange->Run(target); });
    } catch (const std::system_error& error) {
        return Result<std::string>::Error(std::string("cannot start the request: ") + error.what());
    }
    std::optional<Result<std::string>> outcome = exchange->WaitUntil(deadline);
    if (outcome) {
        worker.join();
        return std::move(*outcome);
    }
    // Destroying a std::thread that is still joinable terminates the process, so the helper must
    // be either joined or detached before returning.
    if (exchange->WindDown())
        worker.join();
    else
        worker.detach();
    return Result<std::string>::Error("no complete answer within " +
                                      FormatInt((_options.ConnectTimeout + _options.ReadTimeout).count()) +
                                      " ms");
}

std::string RemoteConfigFetcher::Printable(std::string_view url) {
    return HttpAddress::Printable(url);
}

}  // namespace halvorn
