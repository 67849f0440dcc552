#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/ServiceSlot.h"

namespace halvorn {

// The mixer as the game uses it: sound effects by id, without a position or at a point in the world,
// and one music track by id. Ids are the game's numbers; the device does not know their names.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlaySound(int32_t soundId, std::optional<Vector3> position) = 0;
    virtual void PlayMusic(int32_t musicId) = 0;
    virtual void StopMusic() = 0;

    // Silence: headless runs and machines without sound.
    static AudioDevice& Fallback();
};

using Audio = ServiceSlot<AudioDevice>;

class RecordingAudioDevice : public AudioDevice {
public:
    struct PlayedSound {
        int32_t Id = 0;
        std::optional<Vector3> Position;
    };
    std::vector<PlayedSound> Sounds;
    std::vector<int32_t> Music;

    void PlaySound(int32_t soundId, std::optional<Vector3> position) override {
        Sounds.push_back({soundId, position});
    }
    void PlayMusic(int32_t musicId) override { Music.push_back(musicId); }
    void StopMusic() override { Music.push_back(-1); }

    size_t CountOf(int32_t soundId) const {
        size_t count = 0;
        for (const PlayedSound& sound : Sounds) count += sound.Id == soundId ? 1 : 0;
        return count;
    }
};

}  // namespace halvorn
