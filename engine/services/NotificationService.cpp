/*
 * Supplies a notification service that ignores every call, as one object made at the first use of
 * Fallback and shared by its callers.
 */
#include "engine/services/NotificationService.h"

namespace halvorn {

namespace {

class NoNotifications final : public NotificationService {
public:
    void RegisterChannel(NotificationChannel) override {}
    void Schedule(Notification) override {}
    void CancelAll() override {}
};

}  // namespace

NotificationService& NotificationService::Fallback() {
    static NoNotifications service;
    return service;
}

}  // namespace halvorn
