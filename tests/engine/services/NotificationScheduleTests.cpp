#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/NotificationSchedule.h"

namespace halvorn {
namespace {

using namespace std::chrono_literals;

NotificationSchedule Sample() {
    NotificationSchedule schedule;
    schedule.Channels.push_back({"0", "Generic", "Generic notifications", 4, true, false, false, {}, 0});
    schedule.Channels.push_back(
        {"raids", "Raids", "When the \"base\" is hit", 2, false, true, true, {0, 250, 100, 250}, -1});
    schedule.Pending.push_back({"Your base needs you!", "Train your soldiers\nand defend your base!",
                                Color{0.0f, 1.0f, 1.0f, 1.0f}, "icn_ntf_large", "icn_ntf_small",
                                std::chrono::sys_seconds(1'700'021'600s), "0"});
    schedule.Pending.push_back({"База под атакой", "守れ!", Color{0.1f, 0.2224101f, 1.5f, 0.5f}, "", "",
                                std::chrono::sys_seconds(-5s), "raids"});
    return schedule;
}

TEST(NotificationSchedules, ReadBackAsWritten) {
    const NotificationSchedule schedule = Sample();
    Result<NotificationSchedule> read = NotificationSchedule::FromJson(schedule.ToJson());
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), schedule);
    EXPECT_EQ(read.value().FindChannel("raids"), &read.value().Channels[1]);
    EXPECT_EQ(read.value().FindChannel("1"), nullptr);
}

// One entry spread over lines, so that a problem can point at its line.
std::string WithNotification(const std::string& fields) {
    return "{\"channels\": [],\n\"notifications\": [\n{" + fields + "}]}";
}
std::string WithChannel(const std::string& fields) {
    return R"({"channels": [{"id": "0", "name": "n", "description": "d", )" + fields +
           R"(}], "notifications": []})";
}

const std::string GOOD_FIELDS = R"("title": "t", "body": "b", "colour": [0, 1, 1, 1], "largeIcon": "l",
"smallIcon": "s", "channel": "0")";

TEST(NotificationSchedules, DamagedTextSaysWhatIsWrongAndWhere) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {R"({"channels": [], "notifications": [)", {"line 1"}},
        {"[]", {"top level", "a list"}},
        {R"({"channels": []})", {"\"notifications\" is missing"}},
        {R"({"channels": {}, "notifications": []})", {"\"channels\"", "should be a list"}},
        {R"({"channels": [], "notifications": [5]})", {"notifications[0]", "should be an object"}},
        {R"({"channels": [{"id": "0"}], "notifications": []})", {"channels[0]", "has no \"name\""}},
        {WithChannel(R"("importance": 99999999999)"), {"channels[0].importance", "32-bit"}},
        {WithChannel(R"("importance": 4, "showBadge": 1)"), {"channels[0].showBadge", "true or false"}},
        {WithChannel(R"("importance": 4, "showBadge": true, "lights": false, "vibration": false,
                        "vibrationPattern": [1, "x"])"),
         {"channels[0].vibrationPattern (line 2)", "whole numbers"}},
        {WithNotification(GOOD_FIELDS), {"notifications[0] (line 3) has no \"fireTime\""}},
        {WithNotification(GOOD_FIELDS + ",\n\"fireTime\": \"soon\""),
         {"notifications[0].fireTime (line 5)", "\"soon\""}},
        {WithNotification(GOOD_FIELDS + ", \"fireTime\": 1.5"), {"fireTime", "whole number"}},
        {WithNotification(R"("title": 7)"), {"notifications[0].title", "should be a text, not 7"}},
        {WithNotification(R"("title": "t", "body": "b", "colour": [0, 1, 1])"),
         {"colour", "4 numbers, not 3"}},
        {WithNotification(R"("title": "t", "body": "b", "colour": [0, 1, "x", 1])"), {"colour", "\"x\""}},
    };
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(text);
        Result<NotificationSchedule> read = NotificationSchedule::FromJson(text);
        ASSERT_FALSE(read.ok());
        for (const std::string& part : says)
            EXPECT_NE(read.error().find(part), std::string::npos) << read.error();
    }
}

}  // namespace
}  // namespace halvorn
