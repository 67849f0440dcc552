#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/economy/upgrades/UpgradePopupType.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Button;
class GameObject;
class ObjectTemplate;
class Transform;
class UpgradableSo;

// One upgrade panel, for one type of upgrade area. Stepping on such an area opens it with a row per
// upgradable value; stepping off, or its close button, shrinks it away and clears the rows.
class UpgradePopupController : public Component {
public:
    static constexpr float SCALE_DURATION = 0.25f;

    Ref<GameObject> Panel;
    Ref<Transform> RowsContainer;
    const ObjectTemplate* RowUiTemplate = nullptr;
    UpgradePopupType MyType = UpgradePopupType::PlayerUpgrades;
    // Canvas units from the top of one row to the top of the next; rows hang from the container's top.
    float RowStep = 0.0f;

    static void Reflect(TypeBuilder<UpgradePopupController>& builder);

    // A request of another type is not for this panel. Opening again (also while it is still shrinking
    // away) starts from an empty panel: the old rows go first.
    void Open(const std::vector<UpgradableSo*>& upgrades, UpgradePopupType type);
    void Close();
    bool IsOpen() const { return _isOpen; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void AddRows(const std::vector<UpgradableSo*>& upgrades, float costMultiplier);
    void ClearRows();
    void FinishClose();
    float CostMultiplier() const;

    Ref<Button> _closeButton;
    TweenHandle _scaleTween;
    bool _isOpen = false;
};

}  // namespace halvorn
