#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipSource.h"
#include "engine/core/Result.h"

namespace halvorn {

struct MixerSettings {
    int Frequency = 48000;
    int BufferFrames = 1024;  // about 21 ms at 48 kHz: short enough for shots, safe on phones
    int SoundChannels = 32;
    int MusicChannels = 4;  // looping tracks that can sound at once
    // SDL's audio driver by name; empty lets SDL choose. "dummy" and "disk" need no sound hardware.
    std::string Driver;
    SpatialSettings Spatial;
};

// The device over SDL2_mixer. Clips come from the ClipSource, rendered the first time an id plays
// and kept for the device's life. Music tracks loop on channels of their own, so the sound channels
// are all for effects; when every one of those is busy the oldest sound makes way.
// One device at a time: SDL_mixer is a single mixer per process.
class MixerAudioDevice final : public AudioDevice {
public:
    // A clear error when no audio device can be opened; the app then keeps AudioDevice::Fallback()
    // installed, or a recording device. A machine without sound logs one info line, settings the mixer
    // cannot open with an error.
    static Result<std::unique_ptr<MixerAudioDevice>> Open(const ClipSource& clips,
                                                          MixerSettings settings = {});
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    void PlaySound(int32_t soundId, std::optional<Vector3> position) override;
    void PlayMusic(int32_t musicId) override;
    void FadeInMusic(int32_t musicId, float seconds) override;
    void StopMusic() override;
    void StopMusic(int32_t musicId) override;
    void FadeOutMusic(float seconds) override;
    bool IsMusicPlaying(int32_t musicId) const override;
    void SetListener(Vector3 position, Quaternion rotation) override;
    bool HasListener() const override;
    void SetMusicMuted(bool muted) override;
    void SetSoundMuted(bool muted) override;
    bool IsMusicMuted() const override;
    bool IsSoundMuted() const override;
    void Update(float realSeconds) override;

    // Renders the clips of these ids now instead of on their first play: for a loading screen, so the
    // first fade-in of a tune costs nothing in the middle of play.
    void Prepare(std::span<const int32_t> soundIds, std::span<const int32_t> musicIds);

    struct Counters {
        int SoundsStarted = 0;
        int SoundsStolen = 0;   // started on the channel of the oldest sound, every channel being busy
        int SoundsSkipped = 0;  // muted, out of hearing, without a clip or refused by the mixer
    };
    const Counters& GetCounters() const;
    int Frequency() const;
    int PlayingSounds() const;
    // The mixer's volume (0..128) of the channel the track loops on; nothing when it is on none.
    std::optional<int> MusicChannelVolume(int32_t musicId) const;

private:
    struct State;
    explicit MixerAudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace halvorn
