#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/services/NotificationService.h"

namespace halvorn {

// What the phone keeps of the game's notifications between runs: the registered channels and the
// notifications not shown yet, in the order they were scheduled.
struct NotificationSchedule {
    std::vector<NotificationChannel> Channels;
    std::vector<Notification> Pending;

    const NotificationChannel* FindChannel(std::string_view id) const;

    // A JSON object; fire times are whole seconds since 1970-01-01 UTC.
    std::string ToJson() const;
    // The text of ToJson, read back. The file is ours and outside input all the same: anything else is an
    // error naming the entry, its field and its line.
    static Result<NotificationSchedule> FromJson(std::string_view text);

    friend bool operator==(const NotificationSchedule&, const NotificationSchedule&) = default;
};

}  // namespace halvorn
