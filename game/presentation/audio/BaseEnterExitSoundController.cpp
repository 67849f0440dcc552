/*
 * Plays two fixed sounds, one for going into the base and one for coming out, both without a
 * transform and so with no place in the scene. No state is kept between calls.
 */
#include "game/presentation/audio/BaseEnterExitSoundController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void BaseEnterExitSoundController::PlayBaseEnterSound() {
    AudioManager::Play(SoundId::BaseEnter);
}

void BaseEnterExitSoundController::PlayBaseExitSound() {
    AudioManager::Play(SoundId::BaseExit);
}

void BaseEnterExitSoundController::Reflect(TypeBuilder<BaseEnterExitSoundController>& builder) {
    builder.Operation("PlayBaseEnterSound", &BaseEnterExitSoundController::PlayBaseEnterSound)
        .Operation("PlayBaseExitSound", &BaseEnterExitSoundController::PlayBaseExitSound);
}

}  // namespace halvorn
