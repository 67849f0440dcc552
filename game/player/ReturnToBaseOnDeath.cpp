#include "game/player/ReturnToBaseOnDeath.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/TransformRef.h"
#include "game/player/RagdollController.h"

namespace halvorn {

void ReturnToBaseOnDeath::ReturnToBase() {
    GetWorld().Tweens().DelayedCall(
        Duration,
        [self = Handle<ReturnToBaseOnDeath>()] {
            if (ReturnToBaseOnDeath* owner = self.Get(); owner != nullptr && !owner->IsDestroyed())
                owner->Return();
        },
        TweenClock::Real);
}

void ReturnToBaseOnDeath::Return() {
    // The parts stand up again first, so they travel with the body instead of staying where it fell.
    if (RagdollController* ragdoll = Ragdoll.Get()) ragdoll->SetRagdoll(false);
    const Transform* base = Base != nullptr ? Base->Value() : nullptr;
    if (base == nullptr) {
        // Coming back to life where it fell beats a player that never comes back.
        Log::Warning("ReturnToBaseOnDeath has no Base to return to; the player stays where it is",
                     GetGameObject().Name());
    } else {
        Vector3 position = base->Position();
        position.y = 0.0f;
        GetTransform().SetPosition(position);
    }
    OnReturn.Invoke();
}

void ReturnToBaseOnDeath::Reflect(TypeBuilder<ReturnToBaseOnDeath>& builder) {
    builder.Field("Base", &ReturnToBaseOnDeath::Base)
        .Field("RagdollController", &ReturnToBaseOnDeath::Ragdoll)
        .Field("Duration", &ReturnToBaseOnDeath::Duration)
        .Field("OnReturn", &ReturnToBaseOnDeath::OnReturn)
        .Operation("ReturnToBase", &ReturnToBaseOnDeath::ReturnToBase);
}

}  // namespace halvorn
