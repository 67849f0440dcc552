#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/services/ServiceSlot.h"

namespace halvorn {

// How the phone presents the notifications sent on one channel; the player may change it in the phone's
// settings later, so a channel is registered again at every start.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Importance = 3;  // the phone's scale: 4 is high (sound and a heads-up banner)
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<int64_t> VibrationPattern;  // milliseconds, off and on in turn
    int32_t LockScreenVisibility = 0;       // 1 public, 0 private, -1 secret

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// One local notification as the phone shows it when its time comes.
struct Notification {
    std::string Title;
    std::string Body;
    Color Colour;
    std::string LargeIcon;  // icon resources of the application package, by name
    std::string SmallIcon;
    std::chrono::sys_seconds FireTime{};
    std::string ChannelId;

    friend bool operator==(const Notification&, const Notification&) = default;
};

// The phone's local notifications: shown by the system at their time, whether the game runs or not.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Adds the channel, or replaces the one with its id.
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Schedule(Notification notification) = 0;
    // Withdraws every notification not shown yet.
    virtual void CancelAll() = 0;

    // No notifications at all.
    static NotificationService& Fallback();
};

using Notifications = ServiceSlot<NotificationService>;

// Keeps what it was asked, in order.
class RecordingNotificationService : public NotificationService {
public:
    enum class Call { RegisterChannel, Schedule, CancelAll };

    std::vector<Call> Calls;
    std::vector<NotificationChannel> Channels;
    // Scheduled since the last CancelAll.
    std::vector<Notification> Pending;

    void RegisterChannel(NotificationChannel channel) override {
        Calls.push_back(Call::RegisterChannel);
        Channels.push_back(std::move(channel));
    }
    void Schedule(Notification notification) override {
        Calls.push_back(Call::Schedule);
        Pending.push_back(std::move(notification));
    }
    void CancelAll() override {
        Calls.push_back(Call::CancelAll);
        Pending.clear();
    }
};

}  // namespace halvorn
