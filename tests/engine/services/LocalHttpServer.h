#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Format.h"

namespace halvorn::testing {

// An HTTP server on 127.0.0.1 at a free port, answering on its own threads for one test. Set the routes
// on Routes(), then Start(). Handlers that hold their answer back wait in HoldBack, which ends when the
// test does, so that a stalling server never keeps the test waiting.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return _server; }

    // False when no port could be had.
    bool Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) return false;
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }

    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _release.notify_all();
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
    }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + FormatInt(_port) + std::string(path);
    }

    // Waits up to `longest`; true once the test has ended (the handler should then give up).
    bool HoldBack(std::chrono::milliseconds longest) {
        std::unique_lock lock(_mutex);
        return _release.wait_for(lock, longest, [this] { return _released; });
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _release;
    bool _released = false;
};

}  // namespace halvorn::testing
