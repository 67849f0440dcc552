/*
 * Follows the reminder notification through starts and quits of the game. A NotificationHandler
 * cancels what is pending and registers its channel when it starts, and schedules one reminder
 * when the world is told to quit. The first fixture records the service calls in memory, and the
 * second runs the real desktop service on a file, so that a schedule passes from one run to the
 * next. Both use a manual clock fixed at NOW, which makes the fire times exact.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/WallClock.h"
#include "game/services/NotificationHandler.h"
#include "game/services/NotificationsLibrary.h"
#include "game/services/RegisterServicesTypes.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using namespace std::chrono_literals;
using Call = RecordingNotificationService::Call;

constexpr std::chrono::sys_seconds NOW{1'700'000'000s};

class NotificationHandlers : public testing::WorldTest {
protected:
    RecordingNotificationService notifications;
    // Declared after the recorder it refers to, so it is destroyed first and the service is never
    // left pointing at a dead object.
    ScopedService<NotificationService> useNotifications{notifications};
    ManualWallClock clock{NOW};
    ScopedService<WallClock> useClock{clock};

    NotificationHandler& Started(World& into) {
        auto& handler = into.CreateObject("Notifications").AddComponent<NotificationHandler>();
        // The handler does its start work by the end of this frame; without the tick, the recorder
        // would show no calls yet when a test looks at it.
        into.Tick(FRAME);
        return handler;
    }
    NotificationHandler& Started() { return Started(world); }
};

TEST_F(NotificationHandlers, AtStartCancelsWhatIsPendingThenRegistersTheGenericChannel) {
    Started();
    // The order matters as well as the content: old reminders are withdrawn before the channel is
    // registered.
    EXPECT_EQ(notifications.Calls, (std::vector{Call::CancelAll, Call::RegisterChannel}));
    const NotificationChannel generic{"0", "Generic", "Generic notifications", 4, true, false, false, {}, 0};
    EXPECT_EQ(notifications.Channels, std::vector{generic});
}

TEST_F(NotificationHandlers, EachQuitLeavesOneReminderSixHoursAheadThatTheNextStartWithdraws) {
    Started();
    world.NotifyApplicationQuit();
    ASSERT_EQ(notifications.Pending.size(), 1u);
    // A reference into Pending, so it must be read before the next start empties that list.
    const Notification& reminder = notifications.Pending[0];
    EXPECT_EQ(reminder.FireTime, NOW + 6h);
    EXPECT_EQ(reminder.Colour, (Color{0.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(reminder.LargeIcon, "icn_ntf_large");
    EXPECT_EQ(reminder.SmallIcon, "icn_ntf_small");
    EXPECT_EQ(reminder.ChannelId, "0");

    // A new World stands for a new launch, while the recorder lives on in the fixture and still
    // holds the reminder of the first run.
    World nextRun;
    Started(nextRun);
    EXPECT_TRUE(notifications.Pending.empty());
    nextRun.NotifyApplicationQuit();
    EXPECT_EQ(notifications.Pending.size(), 1u);
}

TEST_F(NotificationHandlers, CopiesInLaterScenesChangeNothing) {
    Started();
    world.UnloadScene();
    Started();  // the next scene holds a handler too
    world.NotifyApplicationQuit();
    // One call of each kind proves two things: the first handler outlives its scene and still
    // schedules at quit, and the second neither cancels again nor adds a second reminder.
    EXPECT_EQ(notifications.Calls, (std::vector{Call::CancelAll, Call::RegisterChannel, Call::Schedule}));
}

TEST_F(NotificationHandlers, TheReminderIsOneOfTheLibraryTextsPickedByTheWorldsRandom) {
    std::map<std::string, std::string> bodyOf;
    std::map<std::string, int> picks;
    std::vector<std::string> firstPicks;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // Each seed is played twice. The first pass records the title, and the second must give
        // the same one, which shows that the pick depends on the world's seed alone.
        for (int replay = 0; replay < 2; ++replay) {
            World run(WorldSettings{.Seed = seed});
            Started(run);
            run.NotifyApplicationQuit();
            // The recorder is shared by all 120 runs, yet one reminder is pending each time,
            // because each start cancels the one before it.
            ASSERT_EQ(notifications.Pending.size(), 1u);
            const Notification& reminder = notifications.Pending[0];
            if (replay == 0) {
                firstPicks.push_back(reminder.Title);
                // Counted on the first pass only, so the picks add up to 60, not 120.
                ++picks[reminder.Title];
                bodyOf[reminder.Title] = reminder.Body;
            } else {
                EXPECT_EQ(reminder.Title, firstPicks.back()) << "seed " << seed;
            }
        }
    }
    const std::map<std::string, std::string> library = {
        {"Hostages need help!", "Come back and save them!"},
        {"Your base is under attack!", "Grab some bullets and defend now!"},
        {"Your base needs you!", "Train your soldiers and defend your base!"},
    };
    // Comparing the whole map checks that every text came up at least once, that no other title
    // appeared and that each title kept its own body.
    EXPECT_EQ(bodyOf, library);
    // 60 fair picks of 3 give each text 20 on average; fewer than 8 would be a sign of a skewed pick.
    for (const auto& [title, count] : picks) EXPECT_GE(count, 8) << title;
}

TEST_F(NotificationHandlers, TheLibraryKeepsItsOrder) {
    std::vector<std::string> titles;
    for (const NotificationText& text : NotificationsLibrary::Notifications) titles.emplace_back(text.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Hostages need help!", "Your base is under attack!",
                                                "Your base needs you!"}));
}

TEST_F(NotificationHandlers, ScheduleNotificationFiresAfterTheGivenTime) {
    struct Case {
        int32_t Hours, Minutes, Seconds;
        std::chrono::seconds After;
    };
    // Hours, minutes and seconds are added up without limits on each part: 1 h 2 min 3 s is 3600 +
    // 120 + 3 = 3723 s, and 90 minutes are 5400 s. A million hours make 3,600,000,000 s, more than
    // a 32-bit signed integer holds, so the sum needs a wider type.
    const Case cases[] = {
        {0, 0, 0, 0s},
        {1, 2, 3, 3723s},
        {0, 90, 0, 5400s},
        {0, 0, 86400, 86400s},
        {1'000'000, 0, 0, 3'600'000'000s},
    };
    NotificationHandler& handler = Started();
    for (const Case& c : cases) {
        handler.ScheduleNotification(c.Hours, c.Minutes, c.Seconds, "title", "body");
        // Schedules pile up within one run, so the newest is at the back.
        EXPECT_EQ(notifications.Pending.back().FireTime, NOW + c.After)
            << c.Hours << ":" << c.Minutes << ":" << c.Seconds;
        EXPECT_EQ(notifications.Pending.back().Title, "title");
        EXPECT_EQ(notifications.Pending.back().Body, "body");
    }
}

TEST_F(NotificationHandlers, ContentCanCallRemoveAllNotifications) {
    TypeRegistry registry;
    RegisterServicesTypes(registry);
    NotificationHandler& handler = Started();
    handler.ScheduleNotification(1, 0, 0, "title", "body");
    const TypeInfo* type = registry.Find("NotificationHandler");
    ASSERT_NE(type, nullptr);
    const OperationInfo* operation = type->FindOperation("RemoveAllNotifications");
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(operation->Call(BindTarget{&handler.GetGameObject(), &handler, nullptr}, nullptr));
    EXPECT_TRUE(notifications.Pending.empty());
}

// Two runs of the game on the desktop, the schedule kept in the save folder between them.
class NotificationsAcrossRuns : public ::testing::Test {
protected:
    TempDirectory saveFolder;
    // Built from saveFolder, which must stay declared above it because members are initialised in
    // declaration order.
    std::filesystem::path file = DesktopNotificationService::FileIn(saveFolder.Path());
    ManualWallClock clock{NOW};
    ScopedService<WallClock> useClock{clock};

    // Starts the game, plays a frame and quits; what the start found pending is kept in `foundAtStart`.
    void PlayOneRun() {
        DesktopNotificationService service(file, clock);
        ScopedService<NotificationService> use(service);
        // Read once the service has loaded the file and before a handler exists; later the
        // handler's start would have emptied the list.
        foundAtStart = service.Kept().Pending;
        World run;
        run.CreateObject("Notifications").AddComponent<NotificationHandler>();
        run.Tick(0.02f);
        pendingAfterStart = service.Kept().Pending.size();
        run.NotifyApplicationQuit();
    }

    std::vector<Notification> foundAtStart;
    size_t pendingAfterStart = 0;
};

TEST_F(NotificationsAcrossRuns, TheReminderOfOneRunIsWithdrawnByTheNext) {
    PlayOneRun();
    clock.Time = NOW + 1h;
    // Opened after the first run, so it holds only what the second one logs.
    LogCapture log;
    PlayOneRun();
    ASSERT_EQ(foundAtStart.size(), 1u);
    EXPECT_EQ(foundAtStart[0].FireTime, NOW + 6h);
    EXPECT_EQ(pendingAfterStart, 0u);
    // The desktop service logs the title of a reminder it shows. At one hour the reminder is not
    // due, so it is withdrawn unseen.
    EXPECT_FALSE(log.Contains(foundAtStart[0].Title));
}

TEST_F(NotificationsAcrossRuns, AReminderDueWhileTheGameWasClosedIsShownThenGone) {
    PlayOneRun();
    // The clock still stands at NOW here, so a second service on the same file finds the reminder
    // pending. After the jump to 7 hours it would be past its 6 hours and no longer in the list.
    const std::string title = DesktopNotificationService(file, clock).Kept().Pending.at(0).Title;
    clock.Time = NOW + 7h;
    LogCapture log;
    PlayOneRun();
    EXPECT_TRUE(log.Contains(title));
    EXPECT_TRUE(foundAtStart.empty());
    EXPECT_EQ(pendingAfterStart, 0u);
}

}  // namespace
}  // namespace halvorn
