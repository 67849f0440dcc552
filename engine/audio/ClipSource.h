#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace halvorn {

// Where a mixer gets the clip behind an id: the game's sound library. The engine knows only numbers.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    // Nothing for an id without a clip. Music clips are loops: they are played end to start again.
    virtual std::optional<AudioClip> RenderSound(int32_t soundId, int sampleRate) const = 0;
    virtual std::optional<AudioClip> RenderMusic(int32_t musicId, int sampleRate) const = 0;
};

}  // namespace halvorn
