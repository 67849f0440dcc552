#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsLogReader.h"
#include "engine/services/AnalyticsUploader.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/engine/services/LocalHttpServer.h"

namespace halvorn {
namespace {

using namespace std::chrono_literals;
using Event = std::pair<std::string, int64_t>;  // session, sequence

// Waits for something the worker does; the limit only keeps a broken build from hanging.
template <class Predicate>
bool Eventually(Predicate done) {
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A collector that is down (503), holds each request until told to answer, or takes everything; it
// keeps every event it answered 2xx for, in order.
class Collector {
public:
    enum class Mode { Down, Holding, Up };

    explicit Collector(testing::LocalHttpServer& server) : _server(server) {
        server.Routes().Post("/collect", [this](const httplib::Request& request,
                                                httplib::Response& response) { Answer(request, response); });
    }

    void SetMode(Mode mode) {
        std::lock_guard lock(_mutex);
        _mode = mode;
    }
    int Refused() {
        std::lock_guard lock(_mutex);
        return _refused;
    }
    bool IsHolding() {
        std::lock_guard lock(_mutex);
        return _holding;
    }
    std::vector<Event> Taken() {
        std::lock_guard lock(_mutex);
        return _taken;
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        if (_mode == Mode::Down) {
            ++_refused;
            response.status = 503;
            return;
        }
        if (_mode == Mode::Holding) {
            _holding = true;
            // Until the test moves on to Up; at most ten seconds, so that a main thread stuck waiting for
            // this answer fails the test instead of hanging it.
            for (int waited = 0; _mode == Mode::Holding && waited < 10000; ++waited) {
                lock.unlock();
                if (_server.HoldBack(1ms)) return;
                lock.lock();
            }
            _holding = false;
        }
        const nlohmann::json batch = nlohmann::json::parse(request.body);
        for (const auto& event : batch["events"])
            _taken.emplace_back(event["session"].get<std::string>(), event["sequence"].get<int64_t>());
        response.status = 200;
    }

    testing::LocalHttpServer& _server;
    std::mutex _mutex;
    Mode _mode = Mode::Down;
    int _refused = 0;
    bool _holding = false;
    std::vector<Event> _taken;
};

class AnalyticsUpload : public ::testing::Test {
protected:
    TempDirectory folder;
    std::filesystem::path file = AnalyticsLog::FileIn(folder.Path());
    testing::LocalHttpServer server;
    Collector collector{server};
    // Quick retries, and an answer that may take as long as the test holds it.
    AnalyticsUploadOptions options{
        .BatchSize = 4, .FirstRetry = 1ms, .LongestRetry = 20ms, .ReadTimeout = 60s};

    void SetUp() override { ASSERT_TRUE(server.Start()); }

    struct Session {
        std::unique_ptr<AnalyticsLog> Log;
        std::unique_ptr<AnalyticsUploader> Uploader;
        void Report(int count) {
            for (int i = 0; i < count; ++i)
                Log->Report({AnalyticsKind::Custom, "event_" + FormatInt(i), 1, {}});
        }
    };

    Session Start() {
        Session session{AnalyticsLog::Open(file), nullptr};
        auto started = AnalyticsUploader::Start(file, server.Url("/collect"), options);
        EXPECT_TRUE(started) << started.error();
        session.Uploader = std::move(started).value();
        session.Log->SetOnAppended([uploader = session.Uploader.get()] { uploader->Notify(); });
        return session;
    }

    int64_t Unsent() {
        auto reader = AnalyticsLogReader::Open(file, false);
        return reader ? reader.value()->CountUnsent().ValueOr(-1) : -1;
    }
};

std::vector<Event> Expected(const std::vector<std::pair<std::string, int64_t>>& sessions) {
    std::vector<Event> events;
    for (const auto& [session, count] : sessions)
        for (int64_t sequence = 1; sequence <= count; ++sequence) events.emplace_back(session, sequence);
    return events;
}

std::vector<Event> Sorted(std::vector<Event> events) {
    std::sort(events.begin(), events.end());
    return events;
}

TEST_F(AnalyticsUpload, ACollectorThatIsDownThenSlowThenBackGetsEveryEventOnceWithoutHoldingAFrame) {
    Session game = Start();
    game.Report(6);
    ASSERT_TRUE(Eventually([&] { return collector.Refused() >= 3; }));

    collector.SetMode(Collector::Mode::Holding);
    ASSERT_TRUE(Eventually([&] { return collector.IsHolding(); }));
    // A frame's worth of reports while the collector sits on the request.
    game.Report(5);
    EXPECT_TRUE(collector.IsHolding()) << "the reports waited for the collector's answer";

    collector.SetMode(Collector::Mode::Up);
    ASSERT_TRUE(Eventually([&] { return collector.Taken().size() >= 11 && Unsent() == 0; }))
        << collector.Taken().size() << " taken, " << Unsent() << " unsent";
    const std::vector<Event> taken = collector.Taken();
    EXPECT_EQ(Sorted(taken), Expected({{game.Log->SessionId(), 11}}));
    EXPECT_EQ(std::set<Event>(taken.begin(), taken.end()).size(), taken.size()) << "an event was sent twice";
}

TEST_F(AnalyticsUpload, WhatWasUnsentAtTheEndGoesOutAtTheNextStart) {
    std::string first;
    {
        Session game = Start();
        first = game.Log->SessionId();
        game.Report(5);
        ASSERT_TRUE(Eventually([&] { return collector.Refused() >= 2; }));
    }
    EXPECT_EQ(Unsent(), 5);

    collector.SetMode(Collector::Mode::Up);
    Session next = Start();
    next.Report(2);
    ASSERT_TRUE(Eventually([&] { return collector.Taken().size() >= 7 && Unsent() == 0; }));
    EXPECT_EQ(Sorted(collector.Taken()), Sorted(Expected({{first, 5}, {next.Log->SessionId(), 2}})));
}

TEST_F(AnalyticsUpload, TheCollectorFailingAndComingBackAreOneNoteEach) {
    LogCapture capture;
    Session game = Start();
    game.Report(2);
    ASSERT_TRUE(Eventually([&] { return collector.Refused() >= 3; }));
    collector.SetMode(Collector::Mode::Up);
    ASSERT_TRUE(Eventually([&] { return Unsent() == 0; }));
    game.Uploader.reset();  // also writes what is left to say

    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].Level, LogLevel::Warning);
    EXPECT_TRUE(capture.Entries()[0].Message.find("HTTP 503") != std::string::npos)
        << capture.Entries()[0].Message;
    EXPECT_EQ(capture.Entries()[1].Level, LogLevel::Info);
}

TEST(AnalyticsUploadAddress, ABadAddressIsAnErrorThatKeepsItsQueryToItself) {
    TempDirectory folder;
    auto started = AnalyticsUploader::Start(AnalyticsLog::FileIn(folder.Path()),
                                            "ftp://collector.example/in?key=s3cret");
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("ftp://collector.example/in'"), std::string::npos) << started.error();
    EXPECT_NE(started.error().find("must start with http://"), std::string::npos) << started.error();
    EXPECT_EQ(started.error().find("s3cret"), std::string::npos) << started.error();
}

}  // namespace
}  // namespace halvorn
