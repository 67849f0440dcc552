#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigFetcher.h"
#include "engine/services/RemoteConfigLoader.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/engine/services/LocalHttpServer.h"

namespace halvorn {
namespace {

using namespace std::chrono_literals;

constexpr size_t LIMIT = 64 * 1024;
// Short timeouts keep the stalling cases quick; the limit is the one the game uses.
const RemoteConfigFetchOptions FAST{200ms, 200ms, LIMIT};
// Far beyond the timeouts: a load that takes this long has waited for a server it should have given up on.
constexpr auto HUNG = 2s;

const std::string GOOD = R"({"BANKNOTE_VALUE": 7, "IS_DUNGEON_ACTIVE": false, "POWER_UP_ORDER": "3,1"})";
const std::string OTHER = R"({"BANKNOTE_VALUE": 9})";

// A JSON object of exactly `size` bytes.
std::string AnswerOfSize(size_t size) {
    return "{\"PAD\":\"" + std::string(size - 10, 'x') + "\"}";
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class RemoteConfigChain : public ::testing::Test {
protected:
    TempDirectory saveFolder;
    testing::LocalHttpServer server;

    void SetUp() override {
        httplib::Server& routes = server.Routes();
        routes.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            response.set_content(_answer, "application/json");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"BANKNOTE_VALUE": 7,)", "application/json");
        });
        routes.Get("/error", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content(GOOD, "application/json");
        });
        // Answers well, but only after far longer than the read timeout.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.HoldBack(3s);
            response.set_content(GOOD, "application/json");
        });
        // Never stalls for as long as the read timeout; breaks off after 3 s.
        routes.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/json",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      if (offset >= 60 || server.HoldBack(50ms)) return false;
                                                      return sink.write(" ", 1);
                                                  });
        });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(AnswerOfSize(LIMIT + 1), "application/json");
        });
        // Without a declared length, so that only counting what arrives can catch it.
        routes.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "application/json", [](size_t offset, httplib::DataSink& sink) {
                    const std::string body = AnswerOfSize(LIMIT + 1);
                    const size_t size = std::min<size_t>(4096, body.size() - offset);
                    sink.write(body.data() + offset, size);
                    if (offset + size == body.size()) sink.done();
                    return true;
                });
        });
        routes.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(AnswerOfSize(LIMIT), "application/json");
        });
        ASSERT_TRUE(server.Start());
    }

    void Answer(std::string answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }

    std::filesystem::path CacheFile() const { return RemoteConfigLoader::CacheFile(saveFolder.Path()); }

    RemoteConfig Load(const std::string& source, bool cache = true,
                      const RemoteConfigFetchOptions& options = FAST) {
        return RemoteConfigLoader::FromCommandLine(
            source, cache ? std::optional(saveFolder.Path()) : std::nullopt, options);
    }

    // A good answer fetched and kept, before the case under test.
    void KeepGoodAnswer() {
        LogCapture quiet;
        Load(server.Url("/config"));
    }

    // An address where nothing listens.
    static std::string ClosedAddress() {
        testing::LocalHttpServer gone;
        if (!gone.Start()) return "http://127.0.0.1:1/config";
        std::string url = gone.Url("/config");
        gone.Stop();
        return url;
    }

private:
    std::mutex _mutex;
    std::string _answer = GOOD;
};

TEST_F(RemoteConfigChain, WithoutASourceTheDefaultsArePlayedQuietly) {
    LogCapture log;
    RemoteConfig config = RemoteConfigLoader::FromCommandLine(std::nullopt, saveFolder.Path(), FAST);
    EXPECT_EQ(config.Size(), 0u);
    EXPECT_EQ(config.Origin(), "built-in defaults");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(RemoteConfigChain, AFileGivesItsValues) {
    const auto file = saveFolder / "tuning.json";
    WriteText(file, GOOD);
    LogCapture log;
    RemoteConfig config = Load(file.string());
    EXPECT_EQ(config.GetInt("BANKNOTE_VALUE", 5), 7);
    EXPECT_FALSE(config.GetBool("IS_DUNGEON_ACTIVE", true));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Message, "Remote configuration: 3 keys from file '" + file.string() + "'");
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(RemoteConfigChain, AFileThatCannotBeUsedGivesTheDefaultsWithOneLineSayingWhy) {
    struct Case {
        const char* Name;
        std::string Text;  // none: the file is missing
        const char* Reason;
    };
    const Case cases[] = {
        {"missing", "", "does not exist"},
        {"broken", R"({"BANKNOTE_VALUE": 7,)", "not valid JSON"},
        {"not an object", "[7]", "the top level is a list"},
        {"oversized", AnswerOfSize(LIMIT + 1), "is larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = saveFolder / (std::string(c.Name) + ".json");
        if (!c.Text.empty()) WriteText(file, c.Text);
        LogCapture log;
        RemoteConfig config = Load(file.string());
        EXPECT_EQ(config.Size(), 0u);
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& line = log.Entries()[0].Message;
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.Reason), std::string::npos) << line;
        EXPECT_NE(line.find("playing with the built-in defaults"), std::string::npos) << line;
    }
}

TEST_F(RemoteConfigChain, AGoodAnswerIsPlayedAndKeptInTheSaveFolder) {
    LogCapture log;
    RemoteConfig config = Load(server.Url("/config?player=42"));
    EXPECT_EQ(config.GetInt("BANKNOTE_VALUE", 5), 7);
    EXPECT_EQ(config.GetString("POWER_UP_ORDER", "1,2,3,4"), "3,1");
    EXPECT_EQ(ReadText(CacheFile()), GOOD);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) ++files;
    EXPECT_EQ(files, 1u);
    ASSERT_EQ(log.Entries().size(), 1u);
    // The query is not written to the log: it may carry an access token.
    EXPECT_EQ(log.Entries()[0].Message, "Remote configuration: 3 keys from " + server.Url("/config"));
}

TEST_F(RemoteConfigChain, ANewGoodAnswerReplacesTheKeptOne) {
    KeepGoodAnswer();
    Answer(OTHER);
    LogCapture log;
    EXPECT_EQ(Load(server.Url("/config")).GetInt("BANKNOTE_VALUE", 5), 9);
    EXPECT_TRUE(log.Contains("Remote configuration: 1 key from"));
    EXPECT_EQ(ReadText(CacheFile()), OTHER);
}

TEST_F(RemoteConfigChain, TheSaveFolderIsMadeWhenItIsMissing) {
    const auto folder = saveFolder / "not-yet";
    LogCapture quiet;
    RemoteConfigLoader::FromCommandLine(server.Url("/config"), folder, FAST);
    EXPECT_EQ(ReadText(RemoteConfigLoader::CacheFile(folder)), GOOD);
}

TEST_F(RemoteConfigChain, AnAnswerOfExactlyTheLimitIsTaken) {
    LogCapture quiet;
    EXPECT_TRUE(Load(server.Url("/exact")).HasKey("PAD"));
}

struct Failure {
    const char* Name;
    std::string Path;  // on the local server, or a whole address
    const char* Reason;
};

std::vector<Failure> Failures() {
    std::vector<Failure> failures = {
        {"malformed answer", "/broken", "not valid JSON"},
        {"HTTP error", "/error", "the server answered HTTP 500"},
        {"unknown path", "/absent", "the server answered HTTP 404"},
        {"slow answer", "/slow", "stalled for more than 200 ms"},
        {"answer that never ends", "/drip", "no complete answer within 400 ms"},
        {"oversized answer", "/huge", "larger than 65536 bytes"},
        {"oversized answer without a length", "/huge-chunked", "larger than 65536 bytes"},
        {"nobody listening", "", "cannot connect"},
    };
    return failures;
}

TEST_F(RemoteConfigChain, WhenTheFetchFailsTheKeptAnswerIsPlayedWithOneLineSayingWhy) {
    for (const Failure& failure : Failures()) {
        SCOPED_TRACE(failure.Name);
        KeepGoodAnswer();
        const std::string url = failure.Path.empty() ? ClosedAddress() : server.Url(failure.Path);
        LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        RemoteConfig config = Load(url);
        EXPECT_LT(std::chrono::steady_clock::now() - started, HUNG);
        EXPECT_EQ(config.GetInt("BANKNOTE_VALUE", 5), 7);
        EXPECT_EQ(config.GetString("POWER_UP_ORDER", "1,2,3,4"), "3,1");
        EXPECT_EQ(ReadText(CacheFile()), GOOD);
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& line = log.Entries()[0].Message;
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
        EXPECT_NE(line.find("Remote configuration from " + RemoteConfigFetcher::Printable(url) + " not used"),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find(failure.Reason), std::string::npos) << line;
        EXPECT_NE(line.find("playing the answer kept in '" + CacheFile().string() + "'"), std::string::npos)
            << line;
    }
}

TEST_F(RemoteConfigChain, WhenTheFetchFailsAndNothingWasKeptTheDefaultsArePlayed) {
    for (const Failure& failure : Failures()) {
        SCOPED_TRACE(failure.Name);
        const std::string url = failure.Path.empty() ? ClosedAddress() : server.Url(failure.Path);
        LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        RemoteConfig config = Load(url);
        EXPECT_LT(std::chrono::steady_clock::now() - started, HUNG);
        EXPECT_EQ(config.Size(), 0u);
        EXPECT_FALSE(std::filesystem::exists(CacheFile()));
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& line = log.Entries()[0].Message;
        EXPECT_NE(line.find(failure.Reason), std::string::npos) << line;
        EXPECT_NE(line.find("no answer was kept from an earlier run; playing with the built-in defaults"),
                  std::string::npos)
            << line;
    }
}

TEST_F(RemoteConfigChain, ABrokenKeptAnswerIsReportedInTheSameLineAndTheDefaultsArePlayed) {
    WriteText(CacheFile(), "{\"BANKNOTE_VALUE\": ");
    LogCapture log;
    RemoteConfig config = Load(server.Url("/error"));
    EXPECT_EQ(config.Size(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string& line = log.Entries()[0].Message;
    EXPECT_NE(line.find("HTTP 500"), std::string::npos) << line;
    EXPECT_NE(line.find("is not usable either (not valid JSON"), std::string::npos) << line;
    EXPECT_NE(line.find("playing with the built-in defaults"), std::string::npos) << line;
}

TEST_F(RemoteConfigChain, BytesOfABrokenAnswerOrKeptFileAreShownEscapedAndCut) {
    // A long text that breaks off at a byte that is no character, as the server sent it; the kept file
    // holds a short one.
    Answer("{\"POWER_UP_ORDER\": \"" + std::string(50000, '1') + "\xff\"}");
    WriteText(CacheFile(), "{\"POWER_UP_ORDER\": \"\xfe\"}");
    LogCapture log;
    RemoteConfig config = Load(server.Url("/config"));
    EXPECT_EQ(config.Size(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string& line = log.Entries()[0].Message;
    EXPECT_LT(line.size(), 1000u) << line;
    EXPECT_NE(line.find("last read: '\"\\xFE'"), std::string::npos) << line;
    for (const char c : line) {
        ASSERT_TRUE(c >= 0x20 && c < 0x7f)
            << "a raw byte " << static_cast<int>(static_cast<unsigned char>(c)) << " in: " << line;
    }
}

TEST_F(RemoteConfigChain, WithoutASaveFolderNothingIsKeptOrLookedFor) {
    {
        LogCapture quiet;
        Load(server.Url("/config"), /*cache=*/false);
    }
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    WriteText(CacheFile(), GOOD);
    LogCapture log;
    EXPECT_EQ(Load(server.Url("/error"), /*cache=*/false).Size(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].Message.find("HTTP 500; playing with the built-in defaults"),
              std::string::npos)
        << log.Entries()[0].Message;
}

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
TEST_F(RemoteConfigChain, AnHttpsAddressThatDoesNotSpeakTlsFallsBackLikeAnyFailure) {
    std::string url = server.Url("/config");
    url.replace(0, 4, "https");
    LogCapture log;
    // Timeouts roomy enough that the failed handshake, not a busy machine, is what ends the fetch.
    EXPECT_EQ(Load(url, /*cache=*/true, RemoteConfigFetchOptions{5s, 5s, LIMIT}).Size(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].Message.find("TLS"), std::string::npos) << log.Entries()[0].Message;
}
#endif

TEST(RemoteConfigAddresses, AnAddressThatCannotBeFetchedIsRefusedBeforeAnyConnection) {
    struct Case {
        const char* Url;
        const char* Reason;
    };
    const Case cases[] = {
        {"ftp://tuning.test/config", "must start with http:// or https://"},
        {"http://", "has no host"},
        {"http://:8080/config", "has no host"},
        {"http://tuning.test:0/config", "port '0' is not a number from 1 to 65535"},
        {"http://tuning.test:65536/config", "port '65536'"},
        {"http://tuning.test:99999999999999999999/", "port '99999999999999999999'"},
        {"http://tuning.test:/config", "port ''"},
        {"http://tuning.test:80x/config", "port '80x'"},
        {"http://user:secret@tuning.test/config", "user name or password"},
        {"http://tuning.test/con fig", "space, control or non-ASCII character at position 22"},
        {"http://tuning.test/config\r\nX-Injected: 1", "control"},
        {"http://[::1/config", "unclosed '['"},
        {"http://[::1]x/config", "text after its host's ']'"},
    };
    const RemoteConfigFetcher fetcher(FAST);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        Result<std::string> fetched = fetcher.Fetch(c.Url);
        ASSERT_FALSE(fetched.ok());
        EXPECT_NE(fetched.error().find(c.Reason), std::string::npos) << fetched.error();
    }
}

TEST(RemoteConfigAddresses, TheLoggedAddressLeavesOutTheQueryAndAnyUserName) {
    struct Case {
        const char* Url;
        const char* Printed;
    };
    const Case cases[] = {
        {"http://tuning.test:8080/config?token=abc", "http://tuning.test:8080/config"},
        {"http://tuning.test/config#part", "http://tuning.test/config"},
        {"http://user:secret@tuning.test/config", "http://tuning.test/config"},
        {"http://tuning.test/a@b", "http://tuning.test/a@b"},
        {"http://tuning.test", "http://tuning.test"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteConfigFetcher::Printable(c.Url), c.Printed) << c.Url;
}

}  // namespace
}  // namespace halvorn
