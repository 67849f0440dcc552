#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/WorldModule.h"
#include "game/economy/unlock/TriggerArea.h"
#include "game/economy/upgrades/UpgradePopupType.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;
class World;

struct UpgradePopupEvents;

// The square on the ground that opens an upgrade panel while the player stands on it. Areas and panels
// never know each other: every panel listens to the two callbacks its world shares
// (`UpgradePopupArea::Of(world)`) and answers its own type.
class UpgradePopupArea : public TriggerArea {
public:
    using UpgradeList = std::vector<UpgradableSo*>;

    static UpgradePopupEvents& Of(World& world);

    UpgradeList UpgradeDataList;
    UpgradePopupType PopupType = UpgradePopupType::PlayerUpgrades;

    static void Reflect(TypeBuilder<UpgradePopupArea>& builder);

protected:
    void OnPlayerEnter(PlayerCollider& player) override;
    void OnPlayerExit(PlayerCollider& player) override;
};

// Shared by every area and panel of one world.
struct UpgradePopupEvents : WorldModule {
    Event<const UpgradePopupArea::UpgradeList&, UpgradePopupType> OnRequestUpgradePopup;
    Event<> OnCloseUpgradePopup;
};

}  // namespace halvorn
