/*
 * Keeps a notification schedule in a JSON file and shows what is due by writing it to the
 * development log. The constructor loads the file and goes through the pending notifications once;
 * one that falls due later is shown when a service is next constructed on the file. Changes are
 * made in _schedule and then written out whole by Keep. A channel has to be registered before a
 * notification that names it.
 */
#include "engine/services/DesktopNotificationService.h"

#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigFile.h"

namespace halvorn {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string UtcText(std::chrono::sys_seconds time) {
    const std::time_t seconds = static_cast<std::time_t>(time.time_since_epoch().count());
    std::tm parts{};
    char text[32] = {};
    // A time that cannot be split into a date, or does not fit the buffer, is given as its raw
    // count of seconds.
    if (::gmtime_r(&seconds, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts) == 0)
        return "second " + std::to_string(time.time_since_epoch().count()) + " of the epoch";
    return text;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path file, const WallClock& clock)
    : _file(std::move(file)) {
    Open();
    ShowDue(clock.Now());
}

void DesktopNotificationService::Open() {
    std::error_code error;
    // No file yet is an ordinary first run, so it starts empty without an error in the log.
    if (!std::filesystem::exists(_file, error)) return;
    Result<std::string> text = RemoteConfigFile::Read(_file, MAX_FILE_BYTES);
    Result<NotificationSchedule> schedule = text ? NotificationSchedule::FromJson(text.value())
                                                 : Result<NotificationSchedule>::Error(text.error());
    // The unusable file is left in place here; the next Keep writes over it.
    if (!schedule) {
        Log::Error("Notifications: the schedule in '" + _file.string() + "' is not usable (" +
                   schedule.error() + "); starting with no schedule");
        return;
    }
    _schedule = std::move(schedule).value();
}

void DesktopNotificationService::ShowDue(std::chrono::sys_seconds now) {
    std::vector<Notification> waiting;
    for (Notification& notification : _schedule.Pending) {
        // A fire time equal to `now` counts as due.
        if (notification.FireTime > now) {
            waiting.push_back(std::move(notification));
            continue;
        }
        const NotificationChannel* channel = _schedule.FindChannel(notification.ChannelId);
        Log::Info("Notification " + Quoted(notification.Title) + ": " + Quoted(notification.Body) +
                  " (channel " + Quoted(channel != nullptr ? channel->Name : notification.ChannelId) +
                  ", due " + UtcText(notification.FireTime) + ")");
    }
    // Compared before the assignment below: Pending keeps its length although elements were moved
    // out of it, so 5 pending and 3 waiting means 2 were shown.
    const bool shown = waiting.size() != _schedule.Pending.size();
    _schedule.Pending = std::move(waiting);
    // Written at once, so that a run that ends before it changes anything does not show them again.
    if (shown) Keep();
}

void DesktopNotificationService::RegisterChannel(NotificationChannel channel) {
    for (NotificationChannel& registered : _schedule.Channels) {
        // Registering an id again replaces the channel in place, and pending notifications that
        // name the id then show the new name.
        if (registered.Id == channel.Id) {
            registered = std::move(channel);
            Keep();
            return;
        }
    }
    _schedule.Channels.push_back(std::move(channel));
    Keep();
}

void DesktopNotificationService::Schedule(Notification notification) {
    if (_schedule.FindChannel(notification.ChannelId) == nullptr) {
        Log::Warning("Notifications: " + Quoted(notification.Title) + " is not scheduled: its channel " +
                     Quoted(notification.ChannelId) + " is not registered");
        return;
    }
    _schedule.Pending.push_back(std::move(notification));
    Keep();
}

void DesktopNotificationService::CancelAll() {
    // The channels stay registered, so new notifications can be scheduled straight away.
    _schedule.Pending.clear();
    Keep();
}

void DesktopNotificationService::Keep() const {
    std::error_code error;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    const Status kept = RemoteConfigFile::WriteAtomically(_file, _schedule.ToJson());
    // A failed write is only logged. The schedule in memory stands, and the next change writes all
    // of it again.
    if (!kept) Log::Error("Notifications: the schedule cannot be kept: " + kept.error());
}

}  // namespace halvorn
