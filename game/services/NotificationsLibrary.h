#pragma once

#include <array>
#include <string_view>

namespace halvorn {

struct NotificationText {
    std::string_view Title;
    std::string_view Body;
};

// The reminder texts, one of which is sent when the player leaves. The order is data: the reminder is
// picked by its place in this list.
struct NotificationsLibrary {
    static constexpr std::array<NotificationText, 3> Notifications = {{
        {"Hostages need help!", "Come back and save them!"},
        {"Your base is under attack!", "Grab some bullets and defend now!"},
        {"Your base needs you!", "Train your soldiers and defend your base!"},
    }};
};

}  // namespace halvorn
