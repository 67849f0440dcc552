/*
 * Turns the player's entering and leaving into two events shared by the world: a request carrying
 * this area's list and type, and a close that carries nothing.
 */
#include "game/economy/upgrades/UpgradePopupArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/WorldState.h"

namespace halvorn {

UpgradePopupEvents& UpgradePopupArea::Of(World& world) {
    return StateOf<UpgradePopupEvents>(world);
}

void UpgradePopupArea::OnPlayerEnter(PlayerCollider&) {
    Of(GetWorld()).OnRequestUpgradePopup.Invoke(UpgradeDataList, PopupType);
}

void UpgradePopupArea::OnPlayerExit(PlayerCollider&) {
    // With no type attached, this reaches each subscribed panel; those that are not open return at
    // once from Close.
    Of(GetWorld()).OnCloseUpgradePopup.Invoke();
}

void UpgradePopupArea::Reflect(TypeBuilder<UpgradePopupArea>& builder) {
    builder.Field("UpgradeDataList", &UpgradePopupArea::UpgradeDataList)
        .Field("PopupType", &UpgradePopupArea::PopupType);
}

}  // namespace halvorn
