/*
 * Writes a weapon's damage per second to a label; nothing here runs by itself, so a caller must
 * ask for each refresh.
 */
#include "game/weapons/DPSText.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichTextLabel.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void DPSText::UpdateText() {
    RichTextLabel* label = Text.Get();
    if (label == nullptr || Weapon == nullptr) return;
    // Comes first so that the figure read next uses the refreshed data.
    Weapon->UpdateWeaponData(GetWorld());
    // Rounded down: 12.9 shows as 12.
    label->SetText(suffix + FormatInt(Mathf::FloorToInt(Weapon->DamagePerSecond())) + prefix);
}

void DPSText::Reflect(TypeBuilder<DPSText>& builder) {
    builder.Field("suffix", &DPSText::suffix)
        .Field("prefix", &DPSText::prefix)
        .Field("WeaponSo", &DPSText::Weapon)
        .Field("Text", &DPSText::Text)
        .Operation("UpdateText", &DPSText::UpdateText);
}

}  // namespace halvorn
