/*
 * Holds what the upgrade display elements share: the value shown, writing to a label, and a scale
 * punch. Initialize has to run before UpdateUi has anything to show, because it stores the value
 * that derived elements read.
 */
#include "game/economy/upgrades/UpgradeUiElement.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

constexpr float PUNCH_SIZE = 0.2f;
constexpr float PUNCH_DURATION = 0.5f;

}  // namespace

void UpgradeUiElement::Initialize(UpgradableSo* data) {
    UpgradeData = data;
}

void UpgradeUiElement::ShowText(std::string text) {
    if (!_text) {
        if (RichTextLabel* label = GetComponent<RichTextLabel>()) _text = label->Handle<RichTextLabel>();
    }
    RichTextLabel* label = _text.Get();
    if (label == nullptr) {
        // Refreshes can come often, so the flag limits the warning to one per element.
        if (!_reportedMissingText) {
            EditorDebug::LogWarning("Upgrade display element has no RichTextLabel on its object to write to",
                                    &GetGameObject());
        }
        _reportedMissingText = true;
        return;
    }
    label->SetText(std::move(text));
}

void UpgradeUiElement::PunchScale(int vibrato, float elasticity) {
    Transform& node = GetTransform();
    // A punch cut short leaves the node at an in-between scale, say 1.1 for a rest scale of 1.
    // Restoring 1 first, and reading the rest scale only when no punch is active, keeps quick
    // repeats from making the element drift in size.
    if (_punch.IsActive()) {
        _punch.Kill();
        node.SetLocalScale(_restScale);
    } else {
        _restScale = node.LocalScale();
    }
    _punch = NodeTweens::PunchScale(GetWorld().Tweens(), node, Vector3::One() * PUNCH_SIZE, PUNCH_DURATION,
                                    vibrato, elasticity);
}

void UpgradeUiElement::Reflect(TypeBuilder<UpgradeUiElement>& builder) {
    builder.Field("UpgradeData", &UpgradeUiElement::UpgradeData)
        .Operation("OnLevelChanged", &UpgradeUiElement::OnLevelChanged);
}

}  // namespace halvorn
