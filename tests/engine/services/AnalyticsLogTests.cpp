#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsLogReader.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

using Json = nlohmann::ordered_json;
using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// 2024-03-05T06:07:08.009Z, then a second and a half later at every report.
class SteppingClock {
public:
    std::chrono::system_clock::time_point operator()() {
        const auto now =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(1709618828009) + _elapsed);
        _elapsed += std::chrono::milliseconds(1500);
        return now;
    }

private:
    std::chrono::milliseconds _elapsed{0};
};

std::vector<Json> DumpedLines(const std::filesystem::path& file) {
    std::ostringstream out;
    const Status dumped = AnalyticsLogReader::Dump(file, out);
    EXPECT_TRUE(dumped) << dumped.error();
    std::vector<Json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class AnalyticsLogFile : public ::testing::Test {
protected:
    TempDirectory folder;
    std::filesystem::path file = AnalyticsLog::FileIn(folder.Path());
    std::shared_ptr<SteppingClock> clock = std::make_shared<SteppingClock>();

    std::unique_ptr<AnalyticsLog> Open() {
        return AnalyticsLog::Open(file, {.Clock = [clock = clock] { return (*clock)(); }});
    }
};

TEST_F(AnalyticsLogFile, KeepsEveryReportWithTimeSessionAndSequenceAndDumpsThemAsJsonLines) {
    std::string firstSession;
    {
        std::unique_ptr<AnalyticsLog> log = Open();
        ASSERT_TRUE(log->IsOpen());
        firstSession = log->SessionId();
        log->Report({AnalyticsKind::LevelStarted, "", 2, {}});
        log->Report({AnalyticsKind::Custom,
                     "area_unlocked_Gate",
                     3,
                     {{"toLevel", int64_t{4}}, {"ratio", 0.5}, {"who", std::string("A\xff")}}});
        log->Report({AnalyticsKind::ServiceEvent,
                     "ad_impression",
                     0,
                     {{"value", 1.0}, {"currency", std::string("USD")}}});
    }
    std::unique_ptr<AnalyticsLog> restarted = Open();
    restarted->Report({AnalyticsKind::LevelFailed, "", 1, {}});
    EXPECT_NE(restarted->SessionId(), firstSession);

    const std::vector<Json> lines = DumpedLines(file);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<Json> expected = {
        {{"time", "2024-03-05T06:07:08.009Z"},
         {"session", firstSession},
         {"sequence", 1},
         {"kind", "level_started"},
         {"name", ""},
         {"level", 2},
         {"parameters", Json::object()},
         {"sent", false}},
        {{"time", "2024-03-05T06:07:09.509Z"},
         {"session", firstSession},
         {"sequence", 2},
         {"kind", "custom"},
         {"name", "area_unlocked_Gate"},
         {"level", 3},
         {"parameters", {{"toLevel", 4}, {"ratio", 0.5}, {"who", "A\xef\xbf\xbd"}}},
         {"sent", false}},
        {{"time", "2024-03-05T06:07:11.009Z"},
         {"session", firstSession},
         {"sequence", 3},
         {"kind", "service_event"},
         {"name", "ad_impression"},
         {"level", 0},
         {"parameters", {{"value", 1.0}, {"currency", "USD"}}},
         {"sent", false}},
        {{"time", "2024-03-05T06:07:12.509Z"},
         {"session", restarted->SessionId()},
         {"sequence", 1},
         {"kind", "level_failed"},
         {"name", ""},
         {"level", 1},
         {"parameters", Json::object()},
         {"sent", false}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        // Compared as text as well: the order of the keys and an integer kept apart from a float matter.
        EXPECT_EQ(lines[i].dump(), expected[i].dump()) << i;
    }
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void WriteForeignDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

struct UnreadableCase {
    const char* What;
    std::function<void(const std::filesystem::path&)> Make;
    const char* Reason;
};

const UnreadableCase UNREADABLE[] = {
    {"missing", [](const std::filesystem::path&) {}, "no such file"},
    {"not a database", [](const std::filesystem::path& file) { WriteBytes(file, std::string(4096, 'x')); },
     "not an analytics log"},
    {"another program's database", WriteForeignDatabase, "database of another program"},
};

TEST_F(AnalyticsLogFile, AnUnreadableLogIsAnErrorNamingTheFile) {
    for (const UnreadableCase& unreadable : UNREADABLE) {
        std::filesystem::remove(file);
        unreadable.Make(file);
        std::ostringstream out;
        const Status dumped = AnalyticsLogReader::Dump(file, out);
        EXPECT_FALSE(dumped) << unreadable.What;
        EXPECT_NE(dumped.error().find(file.string()), std::string::npos) << dumped.error();
        EXPECT_NE(dumped.error().find(unreadable.Reason), std::string::npos) << dumped.error();
        EXPECT_EQ(out.str(), "") << unreadable.What;
    }
}

TEST_F(AnalyticsLogFile, AFileThatIsNotALogIsMovedAsideAndAFreshLogStarted) {
    WriteForeignDatabase(file);
    LogCapture capture;
    std::unique_ptr<AnalyticsLog> log = Open();
    ASSERT_TRUE(log->IsOpen());
    log->Report({AnalyticsKind::LevelStarted, "", 1, {}});

    ASSERT_EQ(capture.Count(LogLevel::Error), 1)
        << (capture.Entries().empty() ? "" : capture.Entries()[0].Message);
    const std::string aside = file.string() + ".corrupt-20240305T060708Z";
    EXPECT_TRUE(capture.Contains(aside));
    EXPECT_TRUE(std::filesystem::exists(aside));
    const std::vector<Json> lines = DumpedLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "level_started");
}

}  // namespace
}  // namespace halvorn
