/*
 * Provides two devices that need no sound hardware: one that ignores every call, and one that logs
 * calls for later inspection. The recording device writes each music request to its log and also
 * passes it to MusicTracks, so the log tells what was asked and the tracks tell what plays now.
 */
#include "engine/audio/AudioDevice.h"

namespace halvorn {

namespace {

// The mute switches don't stick here: both read false even after being set to true.
class Silence final : public AudioDevice {
public:
    void PlaySound(int32_t, std::optional<Vector3>) override {}
    void PlayMusic(int32_t) override {}
    void FadeInMusic(int32_t, float) override {}
    void StopMusic() override {}
    void StopMusic(int32_t) override {}
    void FadeOutMusic(float) override {}
    bool IsMusicPlaying(int32_t) const override { return false; }
    void SetListener(Vector3, Quaternion) override {}
    bool HasListener() const override { return false; }
    void SetMusicMuted(bool) override {}
    void SetSoundMuted(bool) override {}
    bool IsMusicMuted() const override { return false; }
    bool IsSoundMuted() const override { return false; }
    void Update(float) override {}
};

constexpr int32_t STOPPED = -1;

}  // namespace

AudioDevice& AudioDevice::Fallback() {
    // Built at the first call and shared by all callers, which must not delete it.
    static Silence device;
    return device;
}

void RecordingAudioDevice::PlaySound(int32_t soundId, std::optional<Vector3> position) {
    if (!_soundMuted) Sounds.push_back({soundId, position, _time});
}

void RecordingAudioDevice::PlayMusic(int32_t musicId) {
    // Logged even while music is muted, unlike sounds.
    Music.push_back(musicId);
    _tracks.Play(musicId);
}

void RecordingAudioDevice::FadeInMusic(int32_t musicId, float seconds) {
    Music.push_back(musicId);
    _tracks.FadeIn(musicId, seconds);
}

void RecordingAudioDevice::StopMusic() {
    Music.push_back(STOPPED);
    _tracks.StopCurrent();
}

void RecordingAudioDevice::StopMusic(int32_t musicId) {
    // The entry doesn't say which track was stopped, and is added whether or not that track was
    // playing.
    Music.push_back(STOPPED);
    _tracks.Stop(musicId);
}

void RecordingAudioDevice::FadeOutMusic(float seconds) {
    Music.push_back(STOPPED);
    _tracks.FadeOutCurrent(seconds);
}

void RecordingAudioDevice::SetListener(Vector3 position, Quaternion rotation) {
    _listener = AudioListener{position, rotation};
}

void RecordingAudioDevice::Update(float realSeconds) {
    // The clock moves only here: after updates of 0.5 and 0.25, a sound is stamped 0.75.
    _time += realSeconds;
    _tracks.Advance(realSeconds);
}

size_t RecordingAudioDevice::CountOf(int32_t soundId) const {
    size_t count = 0;
    for (const PlayedSound& sound : Sounds) count += sound.Id == soundId ? 1 : 0;
    return count;
}

}  // namespace halvorn
