/*
 * Cancels pending reminders and registers their channel at start, then schedules one randomly
 * picked reminder when the game quits. Both steps run only on the copy that is the singleton
 * instance, so a duplicate neither cancels nor schedules anything. GenericChannel and
 * ScheduleNotification share CHANNEL_ID, which ties a reminder to the channel registered in
 * OnStart.
 */
#include "game/services/NotificationHandler.h"

#include <chrono>
#include <utility>

#include "engine/core/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/NotificationService.h"
#include "engine/services/WallClock.h"
#include "game/services/NotificationsLibrary.h"

namespace halvorn {

namespace {

constexpr Color REMINDER_COLOUR{0.0f, 1.0f, 1.0f, 1.0f};
constexpr std::string_view LARGE_ICON = "icn_ntf_large";
constexpr std::string_view SMALL_ICON = "icn_ntf_small";

NotificationChannel GenericChannel() {
    NotificationChannel channel;
    channel.Id = NotificationHandler::CHANNEL_ID;
    channel.Name = "Generic";
    channel.Description = "Generic notifications";
    channel.Importance = 4;
    channel.CanShowBadge = true;
    channel.EnableLights = false;
    channel.EnableVibration = false;
    channel.LockScreenVisibility = 0;
    return channel;
}

}  // namespace

void NotificationHandler::Reflect(TypeBuilder<NotificationHandler>& type) {
    type.Operation("RemoveAllNotifications", &NotificationHandler::RemoveAllNotifications);
}

void NotificationHandler::OnStart() {
    if (!IsTheInstance()) return;
    RemoveAllNotifications();
    Notifications::Get().RegisterChannel(GenericChannel());
}

void NotificationHandler::OnApplicationQuit() {
    if (!IsTheInstance()) return;
    const auto& texts = NotificationsLibrary::Notifications;
    // The draw is bounded by the list's own size, so a text added to the library takes part
    // without a change here.
    const NotificationText& text =
        texts[GetWorld().GetRandom().NextBelow(static_cast<uint32_t>(texts.size()))];
    ScheduleNotification(REMINDER_HOURS, 0, 0, std::string(text.Title), std::string(text.Body));
}

void NotificationHandler::ScheduleNotification(int32_t hours, int32_t minutes, int32_t seconds,
                                               std::string title, std::string body) {
    // Widened to 64 bits before multiplying, since 600,000 hours in seconds would already overflow
    // an int32_t. The quit reminder gives 6 * 3600 + 0 + 0 = 21600 seconds.
    const std::chrono::seconds delay(int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds);
    Notification notification;
    notification.Title = std::move(title);
    notification.Body = std::move(body);
    notification.Colour = REMINDER_COLOUR;
    notification.LargeIcon = LARGE_ICON;
    notification.SmallIcon = SMALL_ICON;
    notification.FireTime = WallTime::Get().Now() + delay;
    notification.ChannelId = CHANNEL_ID;
    Notifications::Get().Schedule(std::move(notification));
}

void NotificationHandler::RemoveAllNotifications() {
    Notifications::Get().CancelAll();
}

}  // namespace halvorn
