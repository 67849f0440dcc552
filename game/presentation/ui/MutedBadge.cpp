/*
 * Compares the sound rows with the badge on each update and switches the badge when they disagree.
 */
#include "game/presentation/ui/MutedBadge.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/ui/SettingsToggleRow.h"

namespace halvorn {

void MutedBadge::OnUpdate() {
    GameObject* badge = Badge.Get();
    // Without rows the loop below would leave silent true, so an empty list leaves the badge
    // untouched.
    if (badge == nullptr || SoundRows.empty()) return;
    bool silent = true;
    for (const Ref<SettingsToggleRow>& row : SoundRows) {
        const SettingsToggleRow* shown = row.Get();
        // A missing row counts as not silent and keeps the badge hidden.
        silent = silent && shown != nullptr && !shown->IsOn();
    }
    if (badge->ActiveSelf() != silent) badge->SetActive(silent);
}

void MutedBadge::Reflect(TypeBuilder<MutedBadge>& builder) {
    builder.Field("Badge", &MutedBadge::Badge).Field("SoundRows", &MutedBadge::SoundRows);
}

}  // namespace halvorn
