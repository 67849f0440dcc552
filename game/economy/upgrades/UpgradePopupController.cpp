/*
 * Runs one upgrade panel from request to clean-up. Open rebuilds the rows and grows the panel;
 * Close shrinks it and leaves clearing and hiding to FinishClose, which runs when the shrink
 * completes. Both share _isOpen and a single tween handle, and each kills the running tween before
 * starting its own, so two tweens never pull at the panel's scale together.
 */
#include "game/economy/upgrades/UpgradePopupController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/upgrades/UpgradePopupArea.h"
#include "game/economy/upgrades/UpgradeableRowUI.h"
#include "game/framework/EditorDebug.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void UpgradePopupController::OnCreate() {
    // A panel authored as shown counts as open, so that stepping off or the close button hides it.
    if (GameObject* panel = Panel.Get()) _isOpen = panel->ActiveSelf();
    // The close button is the panel's one button outside the rows; the panel is usually hidden now.
    const Transform* rows = RowsContainer.Get();
    // The first button found outside the rows container is taken. If no container is set, nothing
    // is filtered out and the first button of all is used.
    for (Button* button : GetGameObject().GetComponentsInChildren<Button>(true)) {
        if (rows != nullptr && button->GetTransform().IsChildOf(*rows)) continue;
        _closeButton = button->Handle<Button>();
        break;
    }
    if (Button* close = _closeButton.Get()) {
        close->Clicked.Subscribe(this, &UpgradePopupController::Close);
    } else {
        EditorDebug::LogError("No Close Button found on Upgrade Popup", &GetGameObject());
    }
    // These subscriptions last from creation to OnDestroy, whether or not the panel is shown, so a
    // hidden panel can still hear the request that opens it.
    UpgradePopupArea::Of(GetWorld()).OnCloseUpgradePopup.Subscribe(this, &UpgradePopupController::Close);
    UpgradePopupArea::Of(GetWorld()).OnRequestUpgradePopup.Subscribe(this, &UpgradePopupController::Open);
}

void UpgradePopupController::OnDestroy() {
    if (Button* close = _closeButton.Get()) close->Clicked.Unsubscribe(this, &UpgradePopupController::Close);
    UpgradePopupArea::Of(GetWorld()).OnCloseUpgradePopup.Unsubscribe(this, &UpgradePopupController::Close);
    UpgradePopupArea::Of(GetWorld()).OnRequestUpgradePopup.Unsubscribe(this, &UpgradePopupController::Open);
    _scaleTween.Kill();
}

void UpgradePopupController::Open(const std::vector<UpgradableSo*>& upgrades, UpgradePopupType type) {
    if (type != MyType) return;
    GameObject* panel = Panel.Get();
    if (panel == nullptr) {
        EditorDebug::LogError("Upgrade popup has no Panel to open", &GetGameObject());
        return;
    }
    // A close still shrinking the panel would hide it, and clear these rows, once it ends.
    _scaleTween.Kill();
    // Has to precede AddRows, which counts positions from 0 again and would lay the new rows over
    // the old ones.
    ClearRows();
    panel->SetActive(true);
    _isOpen = true;
    // The multiplier is read once per opening, so all rows of one opening get the same factor.
    AddRows(upgrades, CostMultiplier());
    // OutBack runs a little past full size before settling; its counterpart InBack in Close swells
    // slightly before shrinking.
    _scaleTween = NodeTweens::Scale(GetWorld().Tweens(), panel->GetTransform(), 1.0f, SCALE_DURATION)
                      .SetEase(Ease::OutBack);
}

void UpgradePopupController::Close() {
    // Also turns away a second close during the shrink, which would otherwise start the tween
    // over.
    if (!_isOpen) return;
    // Cleared at the start of the shrink, so IsOpen() is already false while the panel and its
    // rows can still be seen.
    _isOpen = false;
    GameObject* panel = Panel.Get();
    if (panel == nullptr) return;
    _scaleTween.Kill();
    // The completion callback holds a handle to the controller and does nothing if the controller
    // no longer exists by then.
    _scaleTween = NodeTweens::Scale(GetWorld().Tweens(), panel->GetTransform(), 0.0f, SCALE_DURATION)
                      .SetEase(Ease::InBack)
                      .OnComplete([self = Handle<UpgradePopupController>()] {
                          if (UpgradePopupController* controller = self.Get()) controller->FinishClose();
                      });
}

// Kept apart from Close so that the rows stay on the panel until it has finished shrinking.
void UpgradePopupController::FinishClose() {
    ClearRows();
    if (GameObject* panel = Panel.Get()) panel->SetActive(false);
}

void UpgradePopupController::AddRows(const std::vector<UpgradableSo*>& upgrades, float costMultiplier) {
    Transform* container = RowsContainer.Get();
    if (container == nullptr || RowUiTemplate == nullptr) {
        EditorDebug::LogError("Upgrade popup needs a RowsContainer and a RowUiTemplate to show its rows",
                              &GetGameObject());
        return;
    }
    World& world = GetWorld();
    // Counts rows placed, not list entries, so a skipped entry leaves no gap. With a RowStep of
    // 120 and a list of one upgrade, an empty entry and another upgrade, the rows sit at y 0 and
    // -120.
    int placed = 0;
    for (UpgradableSo* upgrade : upgrades) {
        if (upgrade == nullptr) {
            EditorDebug::LogWarning("Upgrade area lists an empty entry; it gets no row", &GetGameObject());
            continue;
        }
        GameObject& instance = world.Instantiate(*RowUiTemplate, container);
        UpgradeableRowUI* row = instance.GetComponent<UpgradeableRowUI>();
        if (row == nullptr) {
            EditorDebug::LogError("Row template " + RowUiTemplate->Path() + " has no UpgradeableRowUI",
                                  &GetGameObject());
            // Removes the instance just made and stops the loop instead of skipping on, since each
            // further row would come from the same template.
            world.Destroy(instance);
            return;
        }
        if (auto* rect = instance.GetComponent<RectTransform>()) {
            rect->AnchoredPosition.y = -RowStep * static_cast<float>(placed);
        }
        ++placed;
        row->SetData(upgrade, costMultiplier);
    }
}

// In order, up to the first child that is not a row: whatever the panel's author put after the rows
// stays. Rows already on their way out are passed over.
void UpgradePopupController::ClearRows() {
    Transform* container = RowsContainer.Get();
    if (container == nullptr) return;
    // A copy of the child list, so that destroying rows cannot disturb the walk over it.
    const std::vector<Transform*> children = container->Children();
    World& world = GetWorld();
    for (Transform* child : children) {
        GameObject& object = child->GetGameObject();
        if (object.IsDestroyed()) continue;
        if (object.GetComponent<UpgradeableRowUI>() == nullptr) break;
        world.Destroy(object);
    }
}

// Goes by MyType, which equals the requested type by the time Open calls this. Player and worker
// factors come from RemoteManager, while soldier upgrades keep their costs at a factor of 1.
float UpgradePopupController::CostMultiplier() const {
    switch (MyType) {
        case UpgradePopupType::PlayerUpgrades:
            return RemoteManager::Of(GetWorld()).PlayerUpgradeMultiplier;
        case UpgradePopupType::WorkerUpgrades:
            return RemoteManager::Of(GetWorld()).WorkerUpgradeMultiplier;
        case UpgradePopupType::SoldierUpgrades:
            return 1.0f;
    }
    // Reached only when MyType holds a number that is no enumerator, such as 3; costs then stay
    // unscaled.
    return 1.0f;
}

void UpgradePopupController::Reflect(TypeBuilder<UpgradePopupController>& builder) {
    builder.Field("Panel", &UpgradePopupController::Panel)
        .Field("RowsContainer", &UpgradePopupController::RowsContainer)
        .Field("RowUiTemplate", &UpgradePopupController::RowUiTemplate)
        .Field("MyType", &UpgradePopupController::MyType)
        .Field("RowStep", &UpgradePopupController::RowStep)
        .Operation("Close", &UpgradePopupController::Close);
}

}  // namespace halvorn
