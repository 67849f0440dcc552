/*
 * Plays the game's clips through SDL_mixer. Channels are split into a low range for music loops
 * and a high range for effects. Effects go straight to a channel in PlaySound; music calls change
 * the wanted state in MusicTracks and then SyncMusic brings the channels in line with it. Both get
 * their samples from ChunkFor, which renders a clip at first use and caches it. SDL_mixer's state
 * belongs to the whole process, so one device may be open at a time, and its destructor undoes
 * what Open set up.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDriverChatter.h"
#include "engine/core/Log.h"

namespace halvorn {

namespace {

// Tags the effect channels, so halting or searching the group leaves music alone.
constexpr int SOUND_GROUP = 1;
// Set once Open has fully succeeded and cleared by the destructor, so a failed Open can be tried
// again.
bool mixerIsOpen = false;

// A clip the mixer plays straight from our memory: Mix_QuickLoad_RAW does not copy, so the samples
// live as long as the chunk.
class PcmChunk {
public:
    // The chunk points into _pcm, so _pcm must stay declared before _chunk and must not be resized
    // afterwards. The length is in bytes: 1000 mono samples become 2000 values, or 4000 bytes.
    explicit PcmChunk(std::vector<int16_t> pcm)
        : _pcm(std::move(pcm)),
          _chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(_pcm.data()),
                                   static_cast<Uint32>(_pcm.size() * sizeof(int16_t)))) {}
    ~PcmChunk() {
        // Frees the chunk's header but not the samples, which the vector releases after this body.
        if (_chunk != nullptr) Mix_FreeChunk(_chunk);
    }
    // A copy would free the same chunk twice.
    PcmChunk(const PcmChunk&) = delete;
    PcmChunk& operator=(const PcmChunk&) = delete;

    Mix_Chunk* Get() const { return _chunk; }

private:
    std::vector<int16_t> _pcm;
    Mix_Chunk* _chunk;
};

int ToMixerVolume(float gain) {
    // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64.
    return static_cast<int>(std::lround(Mathf::Clamp01(gain) * MIX_MAX_VOLUME));
}

Uint8 ToPanning(float gain) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(gain) * 255.0f));
}

// Copied at once, because later SDL calls can overwrite the buffer behind SDL_GetError.
std::string SdlError() {
    return SDL_GetError();
}

// Picks the audio driver for the length of SDL's audio start-up only, so nothing else sees the choice.
class DriverChoice {
public:
    explicit DriverChoice(const std::string& driver) : _active(!driver.empty()) {
        if (!_active) return;
        // Kept as a string of its own, since setting the hint can free the old value. No value at
        // all is remembered as an empty optional, so the destructor can tell "reset" from "set
        // back".
        if (const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER)) _previous = previous;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    ~DriverChoice() {
        if (!_active) return;
        if (_previous) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, _previous->c_str());
        } else {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
    }
    DriverChoice(const DriverChoice&) = delete;
    DriverChoice& operator=(const DriverChoice&) = delete;

private:
    bool _active;
    std::optional<std::string> _previous;
};

// For wrong use or a refusing mixer, logged as an error, whereas a machine without sound gets an
// info line from NoDevice.
Result<std::unique_ptr<MixerAudioDevice>> Refuse(std::string message) {
    Log::Error(message);
    return Result<std::unique_ptr<MixerAudioDevice>>::Error(std::move(message));
}

// A machine without sound is no fault of the game's: one plain line, and the reason for whoever asks.
Result<std::unique_ptr<MixerAudioDevice>> NoDevice(std::string reason) {
    Log::Info("no sound device: playing silent");
    return Result<std::unique_ptr<MixerAudioDevice>>::Error(std::move(reason));
}

}  // namespace

// Tracks says which music should sound and MusicChannelOf which channel really plays it; SyncMusic
// is the one place that closes the gap.
struct MixerAudioDevice::State {
    // A reference: the clip source must outlive the device.
    const ClipSource& Clips;
    MixerSettings Settings;
    int Frequency = 0;
    // nullptr: the id has no clip; the error was logged the first time.
    std::map<int32_t, std::unique_ptr<PcmChunk>> SoundChunks;
    // Separate from the sounds because the same number can be both a sound id and a music id.
    std::map<int32_t, std::unique_ptr<PcmChunk>> MusicChunks;
    MusicTracks Tracks;
    std::map<int32_t, int> MusicChannelOf;
    std::optional<AudioListener> Listener;
    bool MusicMuted = false;
    bool SoundMuted = false;
    Counters Counts;

    // With 2 music and 8 sound channels, music has 0 and 1 and effects have 2 to 9.
    int FirstSoundChannel() const { return Settings.MusicChannels; }

    // The returned pointer belongs to the cache and stays valid until the device is destroyed. A
    // failure is cached too, so a missing clip is neither rendered nor logged again.
    Mix_Chunk* ChunkFor(bool music, int32_t id) {
        auto& cache = music ? MusicChunks : SoundChunks;
        auto found = cache.find(id);
        if (found == cache.end()) {
            std::optional<AudioClip> clip =
                music ? Clips.RenderMusic(id, Frequency) : Clips.RenderSound(id, Frequency);
            std::unique_ptr<PcmChunk> chunk;
            if (clip && !clip->Samples.empty()) chunk = std::make_unique<PcmChunk>(ToStereoPcm16(*clip));
            if (chunk == nullptr || chunk->Get() == nullptr) {
                Log::Error(std::string("audio: no clip for ") + (music ? "music id " : "sound id ") +
                           std::to_string(id));
                // Drops a wrapper whose load failed, so a null entry is the single form of "no
                // clip".
                chunk.reset();
            }
            found = cache.emplace(id, std::move(chunk)).first;
        }
        return found->second != nullptr ? found->second->Get() : nullptr;
    }

    // A free effect channel, else the one whose sound started longest ago.
    std::optional<int> SoundChannel() {
        int channel = Mix_GroupAvailable(SOUND_GROUP);
        if (channel >= 0) return channel;
        channel = Mix_GroupOldest(SOUND_GROUP);
        // Nothing is free and nothing is playing either, so there is no channel to take over.
        if (channel < 0) return std::nullopt;
        Mix_HaltChannel(channel);
        ++Counts.SoundsStolen;
        return channel;
    }

    std::optional<int> FreeMusicChannel() const {
        for (int channel = 0; channel < Settings.MusicChannels; ++channel) {
            bool taken = false;
            // Judged by the map, not by asking the mixer, so a channel counts as taken until
            // SyncMusic erases its entry.
            for (const auto& [id, used] : MusicChannelOf) taken = taken || used == channel;
            if (!taken) return channel;
        }
        return std::nullopt;
    }

    // Makes the mixer's music channels match the tracks: started, stopped and at their volumes.
    void SyncMusic() {
        // Stopping comes before starting, so a new track can take a channel freed in this same
        // call, even with a single music channel.
        for (auto entry = MusicChannelOf.begin(); entry != MusicChannelOf.end();) {
            const auto& tracks = Tracks.Tracks();
            const int32_t id = entry->first;
            if (std::any_of(tracks.begin(), tracks.end(),
                            [id](const auto& track) { return track.Id == id; })) {
                ++entry;
                continue;
            }
            Mix_HaltChannel(entry->second);
            entry = MusicChannelOf.erase(entry);
        }
        for (const MusicTracks::Track& track : Tracks.Tracks()) {
            // Muted music keeps looping at volume 0, so unmuting picks it up further along instead
            // of restarting it.
            const int volume = MusicMuted ? 0 : ToMixerVolume(track.Gain);
            if (auto on = MusicChannelOf.find(track.Id); on != MusicChannelOf.end()) {
                Mix_Volume(on->second, volume);
                continue;
            }
            Mix_Chunk* chunk = ChunkFor(true, track.Id);
            if (chunk == nullptr) continue;
            const std::optional<int> channel = FreeMusicChannel();
            // The track isn't entered in the map, so the next sync tries again and starts it once
            // a channel is free.
            if (!channel) {
                Log::Error("audio: every music channel is taken; music id " + std::to_string(track.Id) +
                           " stays silent");
                continue;
            }
            // Set before playing, so a quiet track doesn't begin at the channel's former volume.
            // The -1 below loops without end.
            Mix_Volume(*channel, volume);
            if (Mix_PlayChannel(*channel, chunk, -1) < 0) {
                Log::Error("audio: music id " + std::to_string(track.Id) + " did not start (" + SdlError() +
                           ")");
                continue;
            }
            MusicChannelOf.emplace(track.Id, *channel);
        }
    }
};

// Starts SDL audio, opens the device, then divides the channels. Each failure undoes the steps
// already taken, in reverse order, before returning.
Result<std::unique_ptr<MixerAudioDevice>> MixerAudioDevice::Open(const ClipSource& clips,
                                                                 MixerSettings settings) {
    using Opened = Result<std::unique_ptr<MixerAudioDevice>>;
    if (mixerIsOpen) return Refuse("audio: a mixer device is already open; sound stays off");
    if (settings.SoundChannels < 1 || settings.MusicChannels < 1 || settings.Frequency <= 0 ||
        settings.BufferFrames <= 0) {
        return Refuse(
            "audio: the mixer settings need at least one sound and one music channel, a frequency "
            "and a buffer size; sound stays off");
    }
    // Has to run before SDL starts its audio drivers, which is when ALSA would print.
    SilenceAudioDriverChatter();
    {
        // The inner scope puts the driver hint back right after start-up, on failure too; the
        // error text is built before that happens.
        DriverChoice driver(settings.Driver);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return NoDevice(
                "audio: no audio driver could start" +
                (settings.Driver.empty() ? std::string() : " (asked for \"" + settings.Driver + "\")") +
                ": " + SdlError() + "; sound stays off");
        }
    }
    // The final 0 allows no changes to the format, so SDL converts for the hardware and the mixer
    // keeps the 16-bit stereo that ToStereoPcm16 produces.
    if (Mix_OpenAudioDevice(settings.Frequency, AUDIO_S16SYS, 2, settings.BufferFrames, nullptr, 0) != 0) {
        std::string message = "audio: could not open the audio device at " +
                              std::to_string(settings.Frequency) + " Hz stereo: " + SdlError() +
                              "; sound stays off";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return NoDevice(std::move(message));
    }
    int frequency = 0;
    Uint16 format = 0;
    int outputs = 0;
    // Clips are rendered at the frequency the mixer reports, as raw chunks are played without
    // resampling.
    Mix_QuerySpec(&frequency, &format, &outputs);

    const int channels = settings.MusicChannels + settings.SoundChannels;
    if (Mix_AllocateChannels(channels) != channels) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Refuse("audio: the mixer refused " + std::to_string(channels) + " channels; sound stays off");
    }
    // Reserved channels are never picked for "any free channel", which keeps the loops safe from effects.
    Mix_ReserveChannels(settings.MusicChannels);
    // The last channel is inclusive, hence the -1: 2 music and 8 sound channels group 2 to 9.
    Mix_GroupChannels(settings.MusicChannels, channels - 1, SOUND_GROUP);

    // Moves the settings away, so nothing after this may read them from the parameter.
    auto state = std::unique_ptr<State>(new State{.Clips = clips, .Settings = std::move(settings)});
    state->Frequency = frequency;
    mixerIsOpen = true;
    return Opened::Ok(std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(std::move(state))));
}

MixerAudioDevice::MixerAudioDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels first: a chunk must not be freed while the mixer may still read it.
    Mix_HaltChannel(-1);
    // Cleared by hand because _state itself is destroyed after this body, when the mixer is
    // already closed.
    _state->SoundChunks.clear();
    _state->MusicChunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerIsOpen = false;
}

void MixerAudioDevice::PlaySound(int32_t soundId, std::optional<Vector3> position) {
    State& state = *_state;
    StereoGains gains;
    // Placement is worked out once, at the start: a playing sound doesn't follow later listener
    // moves. A sound without a position keeps the default gains.
    if (position)
        gains = Spatialise(state.Listener.value_or(AudioListener{}), *position, state.Settings.Spatial);
    // Muted, silent and missing sounds are turned away before SoundChannel runs, so they never cut
    // off one that is playing.
    Mix_Chunk* chunk = state.SoundMuted || gains.IsSilent() ? nullptr : state.ChunkFor(false, soundId);
    const std::optional<int> channel = chunk != nullptr ? state.SoundChannel() : std::nullopt;
    if (!channel) {
        ++state.Counts.SoundsSkipped;
        return;
    }
    // Volume and panning go on before the sound starts, so its first samples are already placed.
    const float loudest = Mathf::Max(gains.Left, gains.Right);
    // The louder side sets the volume and panning only lowers the other. Gains of 0.25 left and
    // 0.5 right give volume 64 with panning 128 and 255.
    Mix_Volume(*channel, ToMixerVolume(loudest));
    Mix_SetPanning(*channel, ToPanning(gains.Left / loudest), ToPanning(gains.Right / loudest));
    if (Mix_PlayChannel(*channel, chunk, 0) < 0) {
        ++state.Counts.SoundsSkipped;
        Log::Error("audio: sound id " + std::to_string(soundId) + " did not start (" + SdlError() + ")");
        return;
    }
    ++state.Counts.SoundsStarted;
}

void MixerAudioDevice::PlayMusic(int32_t musicId) {
    _state->Tracks.Play(musicId);
    _state->SyncMusic();
}

void MixerAudioDevice::FadeInMusic(int32_t musicId, float seconds) {
    _state->Tracks.FadeIn(musicId, seconds);
    _state->SyncMusic();
}

void MixerAudioDevice::StopMusic() {
    _state->Tracks.StopCurrent();
    _state->SyncMusic();
}

void MixerAudioDevice::StopMusic(int32_t musicId) {
    _state->Tracks.Stop(musicId);
    _state->SyncMusic();
}

void MixerAudioDevice::FadeOutMusic(float seconds) {
    _state->Tracks.FadeOutCurrent(seconds);
    _state->SyncMusic();
}

bool MixerAudioDevice::IsMusicPlaying(int32_t musicId) const {
    // Answers from the tracks rather than the channels, so muting makes no difference.
    return _state->Tracks.IsPlaying(musicId);
}

void MixerAudioDevice::SetListener(Vector3 position, Quaternion rotation) {
    _state->Listener = AudioListener{position, rotation};
}

bool MixerAudioDevice::HasListener() const {
    return _state->Listener.has_value();
}

void MixerAudioDevice::SetMusicMuted(bool muted) {
    _state->MusicMuted = muted;
    _state->SyncMusic();
}

void MixerAudioDevice::SetSoundMuted(bool muted) {
    _state->SoundMuted = muted;
    // Sounds cut off here don't come back when the switch is turned off again.
    if (muted) Mix_HaltGroup(SOUND_GROUP);
}

bool MixerAudioDevice::IsMusicMuted() const {
    return _state->MusicMuted;
}

bool MixerAudioDevice::IsSoundMuted() const {
    return _state->SoundMuted;
}

void MixerAudioDevice::Update(float realSeconds) {
    _state->Tracks.Advance(realSeconds);
    // Carries the new fade gains to the channels and ends tracks whose fade-out is over.
    _state->SyncMusic();
}

// Renders clips ahead of time, so their first play doesn't wait for it; ids without a clip are
// logged here.
void MixerAudioDevice::Prepare(std::span<const int32_t> soundIds, std::span<const int32_t> musicIds) {
    for (int32_t id : soundIds) _state->ChunkFor(false, id);
    for (int32_t id : musicIds) _state->ChunkFor(true, id);
}

const MixerAudioDevice::Counters& MixerAudioDevice::GetCounters() const {
    return _state->Counts;
}

int MixerAudioDevice::Frequency() const {
    return _state->Frequency;
}

int MixerAudioDevice::PlayingSounds() const {
    int playing = 0;
    // Passing -1 asks for the channel count without changing it.
    for (int channel = _state->FirstSoundChannel(); channel < Mix_AllocateChannels(-1); ++channel) {
        playing += Mix_Playing(channel) != 0 ? 1 : 0;
    }
    return playing;
}

std::optional<int> MixerAudioDevice::MusicChannelVolume(int32_t musicId) const {
    const auto on = _state->MusicChannelOf.find(musicId);
    if (on == _state->MusicChannelOf.end()) return std::nullopt;
    // A volume of -1 only queries. The result runs from 0 to 128 and is 0 while music is muted.
    return Mix_Volume(on->second, -1);
}

}  // namespace halvorn
