#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class RichTextLabel;
class UpgradableSo;

// One piece of an upgrade's display (its name, icon, level or value), fed by a row or a container
// setter above it. OnLevelChanged is the element's reaction to a purchase, bound to response lists.
class UpgradeUiElement : public Component {
public:
    UpgradableSo* UpgradeData = nullptr;

    static void Reflect(TypeBuilder<UpgradeUiElement>& builder);

    virtual void Initialize(UpgradableSo* data);
    virtual void UpdateUi() = 0;
    virtual void OnLevelChanged() {}

protected:
    // Writes the label on this object; a missing label is reported once.
    void ShowText(std::string text);
    // Swells the node by 0.2 and lets it swing back over half a second. A second punch during the first
    // starts from the rest scale again, so quick purchases never leave the element grown.
    void PunchScale(int vibrato, float elasticity);

private:
    Ref<RichTextLabel> _text;
    bool _reportedMissingText = false;
    TweenHandle _punch;
    Vector3 _restScale = Vector3::One();
};

}  // namespace halvorn
