#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/MusicTracks.h"
#include "engine/audio/SpatialMix.h"
#include "engine/core/Math.h"
#include "engine/services/ServiceSlot.h"

namespace halvorn {

// The mixer as the game uses it: sound effects by id, without a position or at a point in the world,
// and looping music tracks by id, several at once (see MusicTracks for what "current" means). Ids are
// the game's numbers; the device does not know their names.
//
// The two switches mute at once and are remembered by nobody but the caller: the game's settings store
// them and set them again at start. The app hands over the camera as the listener and the real time
// that passed, every frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlaySound(int32_t soundId, std::optional<Vector3> position) = 0;

    // Full volume at once; a track that already plays keeps playing where it is.
    virtual void PlayMusic(int32_t musicId) = 0;
    virtual void FadeInMusic(int32_t musicId, float seconds) = 0;
    // The current music.
    virtual void StopMusic() = 0;
    virtual void StopMusic(int32_t musicId) = 0;
    // The current music, down to silence, then stopped.
    virtual void FadeOutMusic(float seconds) = 0;
    virtual bool IsMusicPlaying(int32_t musicId) const = 0;

    // Until the first call, positional sounds are heard from the origin, facing +z.
    virtual void SetListener(Vector3 position, Quaternion rotation) = 0;
    virtual bool HasListener() const = 0;

    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetSoundMuted(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;
    virtual bool IsSoundMuted() const = 0;

    // Moves music fades on by real (unscaled) seconds: a paused game still fades.
    virtual void Update(float realSeconds) = 0;

    // Silence: headless runs and machines without sound. It keeps no state, so nothing one run plays
    // leaks into the next through it.
    static AudioDevice& Fallback();
};

using Audio = ServiceSlot<AudioDevice>;

// What played, when (seconds of Update since it was made) and where: for headless runs and tests.
class RecordingAudioDevice : public AudioDevice {
public:
    struct PlayedSound {
        int32_t Id = 0;
        std::optional<Vector3> Position;
        float Time = 0.0f;
    };
    // Sounds that played; a muted sound does not play.
    std::vector<PlayedSound> Sounds;
    // Music ids as they were asked to play or fade in, -1 for each stop or fade-out, in call order.
    std::vector<int32_t> Music;

    void PlaySound(int32_t soundId, std::optional<Vector3> position) override;
    void PlayMusic(int32_t musicId) override;
    void FadeInMusic(int32_t musicId, float seconds) override;
    void StopMusic() override;
    void StopMusic(int32_t musicId) override;
    void FadeOutMusic(float seconds) override;
    bool IsMusicPlaying(int32_t musicId) const override { return _tracks.IsPlaying(musicId); }
    void SetListener(Vector3 position, Quaternion rotation) override;
    bool HasListener() const override { return _listener.has_value(); }
    void SetMusicMuted(bool muted) override { _musicMuted = muted; }
    void SetSoundMuted(bool muted) override { _soundMuted = muted; }
    bool IsMusicMuted() const override { return _musicMuted; }
    bool IsSoundMuted() const override { return _soundMuted; }
    void Update(float realSeconds) override;

    size_t CountOf(int32_t soundId) const;
    const MusicTracks& Tracks() const { return _tracks; }
    const std::optional<AudioListener>& Listener() const { return _listener; }
    float Time() const { return _time; }

private:
    MusicTracks _tracks;
    std::optional<AudioListener> _listener;
    bool _musicMuted = false;
    bool _soundMuted = false;
    float _time = 0.0f;
};

}  // namespace halvorn
