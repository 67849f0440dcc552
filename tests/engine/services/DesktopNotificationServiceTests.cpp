#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/RemoteConfigFile.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

using namespace std::chrono_literals;

class DesktopNotifications : public ::testing::Test {
protected:
    TempDirectory folder;
    std::filesystem::path file = DesktopNotificationService::FileIn(folder.Path());
    const std::chrono::sys_seconds start{1'700'000'000s};
    ManualWallClock clock{start};

    static NotificationChannel Channel(std::string id = "0") {
        return {std::move(id), "Generic", "Generic notifications", 4, true, false, false, {}, 0};
    }
    static Notification Reminder(std::string title, std::chrono::sys_seconds fireTime) {
        return {std::move(title), "Come back", Color{0, 1, 1, 1}, "icn_ntf_large", "icn_ntf_small",
                fireTime,         "0"};
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(DesktopNotifications, TheNextRunFindsWhatThisOneLeft) {
    NotificationSchedule left;
    {
        DesktopNotificationService service(file, clock);
        service.RegisterChannel(Channel());
        service.Schedule(Reminder("later", start + 6h));
        service.Schedule(Reminder("much later", start + 24h));
        NotificationChannel renamed = Channel();
        renamed.Name = "Reminders";
        service.RegisterChannel(renamed);
        left = service.Kept();
    }
    ASSERT_EQ(left.Channels.size(), 1u);
    EXPECT_EQ(left.Channels[0].Name, "Reminders");
    ASSERT_EQ(left.Pending.size(), 2u);

    LogCapture log;
    DesktopNotificationService next(file, clock);
    EXPECT_EQ(next.Kept(), left);
    EXPECT_TRUE(log.Entries().empty());
    // Written through a temporary file renamed over the old one: nothing else is left in the folder.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{std::string(DesktopNotificationService::FILE_NAME)});

    next.CancelAll();
    EXPECT_TRUE(DesktopNotificationService(file, clock).Kept().Pending.empty());
}

TEST_F(DesktopNotifications, WhatFellDueWhileClosedIsShownAtTheNextStartAndOnlyThen) {
    {
        DesktopNotificationService service(file, clock);
        service.RegisterChannel(Channel());
        service.Schedule(Reminder("Your base needs you!", start + 10s));
        service.Schedule(Reminder("Hostages need help!", start + 100s));
    }
    clock.Time = start + 10s;
    {
        LogCapture log;
        DesktopNotificationService service(file, clock);
        EXPECT_TRUE(log.Contains("\"Your base needs you!\""));
        EXPECT_TRUE(log.Contains("Generic"));
        EXPECT_FALSE(log.Contains("Hostages"));
        ASSERT_EQ(service.Kept().Pending.size(), 1u);
        EXPECT_EQ(service.Kept().Pending[0].Title, "Hostages need help!");
    }
    LogCapture log;
    DesktopNotificationService again(file, clock);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(again.Kept().Pending.size(), 1u);
}

TEST_F(DesktopNotifications, ADamagedFileIsAnErrorAndAnEmptySchedule) {
    const std::vector<std::string> damaged = {
        R"({"channels": [{"id": "0", "name": "Generic")",  // cut short, as a write that was interrupted
        std::string("\x00\xff\xfe garbage", 11),
        R"({"channels": [], "notifications": [{"title": "x"}]})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(text);
        LogCapture log;
        DesktopNotificationService service(file, clock);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(file.string()));
        EXPECT_EQ(service.Kept(), NotificationSchedule{});

        // The first change replaces the damaged file with a good one.
        service.RegisterChannel(Channel());
        Result<NotificationSchedule> reread =
            NotificationSchedule::FromJson(RemoteConfigFile::Read(file, 4096).value());
        ASSERT_TRUE(reread.ok()) << reread.error();
        EXPECT_EQ(reread.value(), service.Kept());
    }
}

TEST_F(DesktopNotifications, ANotificationOnAnUnregisteredChannelIsRefused) {
    DesktopNotificationService service(file, clock);
    service.RegisterChannel(Channel("1"));
    LogCapture log;
    service.Schedule(Reminder("lost", start + 1h));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"0\""));
    EXPECT_TRUE(service.Kept().Pending.empty());
}

TEST_F(DesktopNotifications, AScheduleThatCannotBeWrittenIsAnErrorAndStaysInMemory) {
    // A file where the folder should be: no one, root included, can write below it.
    const std::filesystem::path blocked = folder / "blocked";
    std::ofstream(blocked) << "in the way";
    DesktopNotificationService service(DesktopNotificationService::FileIn(blocked), clock);
    LogCapture log;
    service.RegisterChannel(Channel());
    service.Schedule(Reminder("kept in memory", start + 1h));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(service.Kept().Pending.size(), 1u);
}

}  // namespace
}  // namespace halvorn
