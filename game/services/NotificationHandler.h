#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The reminder that brings a player back. When it starts, the handler withdraws whatever reminder the
// last run left pending (the player is back) and registers the one channel reminders are sent on; when
// the game quits it schedules one of the library's reminders REMINDER_HOURS ahead. It lives across scene
// loads; copies in later scenes remove themselves.
class NotificationHandler : public HalvornSingleton_DontDestroyOnLoad<NotificationHandler> {
public:
    static constexpr std::string_view CHANNEL_ID = "0";
    static constexpr int32_t REMINDER_HOURS = 6;

    static void Reflect(TypeBuilder<NotificationHandler>& type);

    void OnStart() override;
    void OnApplicationQuit() override;

    // A reminder on the game's channel, due the given time from now.
    void ScheduleNotification(int32_t hours, int32_t minutes, int32_t seconds, std::string title,
                              std::string body);
    void RemoveAllNotifications();
};

}  // namespace halvorn
