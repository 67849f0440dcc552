/*
 * Hands a single sound to AudioManager, with this object's transform when the sound belongs to a
 * place and without one when it should be heard alike everywhere.
 */
#include "game/presentation/audio/AudioClipPlayer.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void AudioClipPlayer::Play() {
    if (IsSpatial) {
        AudioManager::Play(Clip, GetTransform());
    } else {
        AudioManager::Play(Clip);
    }
}

void AudioClipPlayer::Reflect(TypeBuilder<AudioClipPlayer>& builder) {
    builder.Field("Clip", &AudioClipPlayer::Clip)
        .Field("IsSpatial", &AudioClipPlayer::IsSpatial)
        .Operation("Play", &AudioClipPlayer::Play);
}

}  // namespace halvorn
