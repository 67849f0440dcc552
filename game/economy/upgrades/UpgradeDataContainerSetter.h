#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;
class UpgradeUiElement;

// Feeds the display elements below it from one upgradable value, outside any panel row (a weapon
// stand's level sign, a worker's speed label).
class UpgradeDataContainerSetter : public Component {
public:
    UpgradableSo* Data = nullptr;

    static void Reflect(TypeBuilder<UpgradeDataContainerSetter>& builder);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Subscription {
        Ref<UpgradeUiElement> Element;
        SubscriptionToken Token;
    };

    std::vector<Subscription> _upgradeUiElements;
    // The value subscribed to, in case Data is changed while enabled.
    UpgradableSo* _subscribedTo = nullptr;
};

}  // namespace halvorn
