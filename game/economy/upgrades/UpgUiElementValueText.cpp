/*
 * Turns an upgrade's level or current value into text and writes it through the base class's
 * ShowText.
 */
#include "game/economy/upgrades/UpgUiElementValueText.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

std::string UpgUiElementValueText::TextFor(const UpgradableSo& data) const {
    // Returns before prefix and suffix are added, so a locked upgrade reads plain "LOCKED" for
    // either type.
    if (data.Level() <= 0) return "LOCKED";
    std::string shown;
    if (Detail.Type == TextType::Level) {
        // Level 4 of an upgrade that is not maxed out, with prefix "(" and suffix ")", ends up as
        // "(LEVEL 4)".
        shown = data.IsMaxedOut() ? "MAX" : "LEVEL " + FormatInt(data.Level());
    } else {
        shown = FormatOptionalDecimals(data.CurrentValue(), 2);
    }
    return Detail.Prefix + shown + Detail.Suffix;
}

void UpgUiElementValueText::UpdateUi() {
    if (UpgradeData == nullptr) return;
    ShowText(TextFor(*UpgradeData));
}

void UpgUiElementValueText::OnLevelChanged() {
    PunchScale(10, 0.5f);
}

void UpgUiElementValueText::Reflect(TypeBuilder<UpgUiElementValueText>& builder) {
    builder.Base<UpgradeUiElement>().Field("Detail", &UpgUiElementValueText::Detail);
}

}  // namespace halvorn
