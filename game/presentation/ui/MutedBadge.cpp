#include "game/presentation/ui/MutedBadge.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void MutedBadge::OnUpdate() {
    GameObject* badge = Badge.Get();
    if (badge == nullptr) return;
    const bool silent = AudioManager::IsMusicMuted() && AudioManager::IsSoundMuted();
    if (badge->ActiveSelf() != silent) badge->SetActive(silent);
}

void MutedBadge::Reflect(TypeBuilder<MutedBadge>& builder) {
    builder.Field("Badge", &MutedBadge::Badge);
}

}  // namespace halvorn
