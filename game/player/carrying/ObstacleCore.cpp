/*
 * Runs an obstacle's one-time hit: effect, event, then the subclass's AfterHitting.
 */
#include "game/player/carrying/ObstacleCore.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

void ObstacleCore::OnCollide() {
    if (_isHarmless) return;
    if (HitFx != nullptr) {
        const Vector3 at = GetTransform().Position() + Vector3::Up() * HIT_FX_HEIGHT;
        GetWorld().Pool().Spawn(*HitFx, at, Quaternion::Identity());
    }
    // Set before the event and AfterHitting, so a second touch caused by either does nothing, and
    // listeners already see IsHarmless as true.
    _isHarmless = true;
    if (HitEvent != nullptr) HitEvent->Raise();
    AfterHitting();
}

void ObstacleCore::Reflect(TypeBuilder<ObstacleCore>& builder) {
    builder.Field("HitFx", &ObstacleCore::HitFx).Field("HitEvent", &ObstacleCore::HitEvent);
}

}  // namespace halvorn
