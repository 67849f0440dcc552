#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "game/economy/unlock/TriggerArea.h"
#include "game/economy/upgrades/UpgradePopupType.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;

// The square on the ground that opens an upgrade panel while the player stands on it. Areas and panels
// never know each other: every panel listens to the two class-wide callbacks and answers its own type.
class UpgradePopupArea : public TriggerArea {
public:
    using UpgradeList = std::vector<UpgradableSo*>;

    // Class-wide, and emptied for every world, so no panel of an earlier world is ever called.
    static Event<const UpgradeList&, UpgradePopupType> OnRequestUpgradePopup;
    static Event<> OnCloseUpgradePopup;

    UpgradeList UpgradeDataList;
    UpgradePopupType PopupType = UpgradePopupType::PlayerUpgrades;

    static void Reflect(TypeBuilder<UpgradePopupArea>& builder);

protected:
    void OnPlayerEnter(PlayerCollider& player) override;
    void OnPlayerExit(PlayerCollider& player) override;
};

}  // namespace halvorn
