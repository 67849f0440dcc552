#include "game/economy/upgrades/UpgradePopupArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

Event<const UpgradePopupArea::UpgradeList&, UpgradePopupType> UpgradePopupArea::OnRequestUpgradePopup;
Event<> UpgradePopupArea::OnCloseUpgradePopup;

namespace {

[[maybe_unused]] const bool CLASS_STATE_REGISTERED = [] {
    World::RegisterClassStateReset([] {
        UpgradePopupArea::OnRequestUpgradePopup.Clear();
        UpgradePopupArea::OnCloseUpgradePopup.Clear();
    });
    return true;
}();

}  // namespace

void UpgradePopupArea::OnPlayerEnter(PlayerCollider&) {
    OnRequestUpgradePopup.Invoke(UpgradeDataList, PopupType);
}

void UpgradePopupArea::OnPlayerExit(PlayerCollider&) {
    OnCloseUpgradePopup.Invoke();
}

void UpgradePopupArea::Reflect(TypeBuilder<UpgradePopupArea>& builder) {
    builder.Field("UpgradeDataList", &UpgradePopupArea::UpgradeDataList)
        .Field("PopupType", &UpgradePopupArea::PopupType);
}

}  // namespace halvorn
