/*
 * Registers the service components under the names by which content refers to them. Each string is
 * a lookup key that happens to equal its class name, so renaming a class must leave the string
 * alone or content using it no longer resolves. A further service type needs its own entry here.
 */
#include "game/services/RegisterServicesTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/services/AdHandler.h"
#include "game/services/AnalyticsController.h"
#include "game/services/BaseCompletedMoneyOfferPanel.h"
#include "game/services/NotificationHandler.h"
#include "game/services/RemoteManager.h"
#include "game/services/RemoteObjectEnabler.h"
#include "game/services/RewardedAdButton.h"
#include "game/services/SDKInitialize.h"

namespace halvorn {

void RegisterServicesTypes(TypeRegistry& registry) {
    registry.Register<RemoteManager>("RemoteManager");
    registry.Register<RemoteObjectEnabler>("RemoteObjectEnabler");
    registry.Register<AdHandler>("AdHandler");
    registry.Register<RewardedAdButton>("RewardedAdButton");
    registry.Register<BaseCompletedMoneyOfferPanel>("BaseCompletedMoneyOfferPanel");
    registry.Register<NotificationHandler>("NotificationHandler");
    registry.Register<AnalyticsController>("AnalyticsController");
    registry.Register<SDKInitialize>("SDKInitialize");
}

}  // namespace halvorn
