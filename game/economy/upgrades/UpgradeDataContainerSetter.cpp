/*
 * Ties the display elements below this object to one upgradable value while the component is
 * enabled. OnEnable gives each element the value, subscribes a refresh to its level changes and
 * draws it once; OnDisable takes the subscriptions back by their tokens. Elements are collected
 * only in OnEnable, so one added later is not served until the next enabling.
 */
#include "game/economy/upgrades/UpgradeDataContainerSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/upgrades/UpgradeUiElement.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void UpgradeDataContainerSetter::OnEnable() {
    if (Data == nullptr) {
        EditorDebug::LogWarning("UpgradeDataContainerSetter has no Data to show", &GetGameObject());
        return;
    }
    _subscribedTo = Data;
    for (UpgradeUiElement* element : GetGameObject().GetComponentsInChildren<UpgradeUiElement>(true)) {
        element->Initialize(Data);
        // The callback keeps a handle instead of the raw pointer, so a refresh arriving after the
        // element is gone does nothing.
        Ref<UpgradeUiElement> handle = element->Handle<UpgradeUiElement>();
        SubscriptionToken token = Data->OnLevelChanged.Subscribe(
            [handle] {
                if (UpgradeUiElement* shown = handle.Get()) shown->UpdateUi();
            },
            element->GetHandleId());
        _upgradeUiElements.push_back({handle, token});
        // Shown at once too: the texts would otherwise stay empty until the first purchase.
        element->UpdateUi();
    }
}

void UpgradeDataContainerSetter::OnDisable() {
    if (_subscribedTo != nullptr) {
        for (const Subscription& subscription : _upgradeUiElements) {
            _subscribedTo->OnLevelChanged.Unsubscribe(subscription.Token);
        }
    }
    // OnEnable appends to this list, so tokens already used must not remain in it.
    _upgradeUiElements.clear();
    _subscribedTo = nullptr;
}

void UpgradeDataContainerSetter::Reflect(TypeBuilder<UpgradeDataContainerSetter>& builder) {
    builder.Field("Data", &UpgradeDataContainerSetter::Data);
}

}  // namespace halvorn
