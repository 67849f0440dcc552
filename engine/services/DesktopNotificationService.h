#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/services/NotificationSchedule.h"
#include "engine/services/NotificationService.h"
#include "engine/services/WallClock.h"

namespace halvorn {

// The desktop's stand-in for the phone's local notifications. The schedule is kept in a small JSON file
// in the save folder, replaced whole at every change, so that what one run schedules when it quits is
// there for the next. There is no system to show a notification while the game is closed, so one whose
// time has passed is shown when the next run opens the schedule, as a line in the development log, and
// is then no longer pending. A damaged file costs one error line and the run starts with no schedule.
class DesktopNotificationService final : public NotificationService {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";
    // Far more than any schedule the game makes; a larger file is not one of ours.
    static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;

    static std::filesystem::path FileIn(const std::filesystem::path& saveDirectory) {
        return saveDirectory / FILE_NAME;
    }

    // Opens the schedule kept in `file` and shows what has fallen due by the clock's now.
    explicit DesktopNotificationService(std::filesystem::path file, const WallClock& clock = WallTime::Get());

    void RegisterChannel(NotificationChannel channel) override;
    // A notification on a channel that was never registered is refused with a warning, as the phone
    // refuses it.
    void Schedule(Notification notification) override;
    void CancelAll() override;

    const NotificationSchedule& Kept() const { return _schedule; }

private:
    void Open();
    void ShowDue(std::chrono::sys_seconds now);
    void Keep() const;

    std::filesystem::path _file;
    NotificationSchedule _schedule;
};

}  // namespace halvorn
