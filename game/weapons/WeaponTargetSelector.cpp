/*
 * Holds the target for the concrete selectors, which pass each search's answer, null included, to
 * SetTarget. Disabling clears it by the same path, so listeners hear of that too.
 */
#include "game/weapons/WeaponTargetSelector.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

void WeaponTargetSelector::Reflect(TypeBuilder<WeaponTargetSelector>&) {}

void WeaponTargetSelector::SetTarget(Transform* target) {
    _currentTarget = target != nullptr
                         ? Ref<Transform>(target, target->GetGameObject().GetHandleId()).Leased()
                         : Ref<Transform>();
    OnCurrentTargetChanged.Invoke();
}

void WeaponTargetSelector::OnDisable() {
    SetTarget(nullptr);
}

bool WeaponTargetSelector::IsSearchFrame() const {
    return GetWorld().GetTime().FrameCount() % 2 == 1;
}

}  // namespace halvorn
