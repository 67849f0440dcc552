#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Transform.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

// Sound cues by the game's ids, through whichever mixer the platform installed.
class AudioManager {
public:
    static void Play(SoundId sound) { Audio::Get().PlaySound(static_cast<int32_t>(sound), std::nullopt); }
    static void Play(SoundId sound, const Transform& at) {
        Audio::Get().PlaySound(static_cast<int32_t>(sound), at.Position());
    }
    static void PlayMusic(MusicId music) { Audio::Get().PlayMusic(static_cast<int32_t>(music)); }
    static void StopMusic() { Audio::Get().StopMusic(); }
};

}  // namespace halvorn
