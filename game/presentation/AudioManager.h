#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Transform.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

// Sound cues by the game's ids, through whichever mixer the platform installed.
class AudioManager {
public:
    static void Play(SoundId sound) { Audio::Get().PlaySound(Id(sound), std::nullopt); }
    static void Play(SoundId sound, const Transform& at) { Audio::Get().PlaySound(Id(sound), at.Position()); }

    static void PlayMusic(MusicId music) { Audio::Get().PlayMusic(Id(music)); }
    static void FadeInMusic(MusicId music, float seconds) { Audio::Get().FadeInMusic(Id(music), seconds); }
    // The current music: the track started last that still plays. A weapon loop stops its own track
    // by id, so that it cannot stop the ambience started after it.
    static void StopMusic() { Audio::Get().StopMusic(); }
    static void StopMusic(MusicId music) { Audio::Get().StopMusic(Id(music)); }
    static void FadeOutMusic(float seconds) { Audio::Get().FadeOutMusic(seconds); }
    static bool IsMusicPlaying(MusicId music) { return Audio::Get().IsMusicPlaying(Id(music)); }
    static bool HasListener() { return Audio::Get().HasListener(); }

    // The settings rows' switches; the rows keep them in the save store.
    static void SetMusicMuted(bool muted) { Audio::Get().SetMusicMuted(muted); }
    static void SetSoundMuted(bool muted) { Audio::Get().SetSoundMuted(muted); }

private:
    static int32_t Id(SoundId sound) { return static_cast<int32_t>(sound); }
    static int32_t Id(MusicId music) { return static_cast<int32_t>(music); }
};

}  // namespace halvorn
