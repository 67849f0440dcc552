/*
 * Copies another transform's position in the late update.
 */
#include "game/presentation/ui/UIObjectFollower.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace halvorn {

void UIObjectFollower::OnLateUpdate() {
    // Rotation and scale are left alone; without a target the follower stays where it last was.
    if (const Transform* target = Target.Get()) GetTransform().SetPosition(target->Position());
}

void UIObjectFollower::Reflect(TypeBuilder<UIObjectFollower>& builder) {
    builder.Field("Target", &UIObjectFollower::Target);
}

void PanelCloseButton::Reflect(TypeBuilder<PanelCloseButton>&) {}

}  // namespace halvorn
