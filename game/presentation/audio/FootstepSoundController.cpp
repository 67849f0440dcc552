/*
 * Turns the player's speed into a beat of footstep sounds: a timer gathers frame time while the
 * player moves, and a sound plays when it reaches Interval.
 */
#include "game/presentation/audio/FootstepSoundController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void FootstepSoundController::OnCreate() {
    _timer = TimerBeginValue;
}

void FootstepSoundController::OnUpdate() {
    if (PlayerNorSpeed == nullptr || PlayerNorSpeed->Value() < MOVING) {
        // Standing still re-arms the head start. With the defaults the timer begins at 0.1, so the
        // first step sounds after 0.3 s of walking and later ones 0.4 s apart.
        _timer = TimerBeginValue;
        return;
    }
    _timer += GetWorld().GetTime().DeltaTime();
    if (_timer < Interval) return;
    // Restarts from zero, not from TimerBeginValue, so the head start counts for the first step
    // only.
    _timer = 0.0f;
    const bool outside = IsPlayerOutside != nullptr && IsPlayerOutside->Value();
    AudioManager::Play(outside ? SoundId::OutsideFootstep : SoundId::IndoorFootstep, GetTransform());
}

void FootstepSoundController::Reflect(TypeBuilder<FootstepSoundController>& builder) {
    builder.Field("PlayerNorSpeed", &FootstepSoundController::PlayerNorSpeed)
        .Field("Interval", &FootstepSoundController::Interval)
        .Field("TimerBeginValue", &FootstepSoundController::TimerBeginValue)
        .Field("IsPlayerOutside", &FootstepSoundController::IsPlayerOutside);
}

}  // namespace halvorn
