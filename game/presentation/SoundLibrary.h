#pragma once

#include <vector>

#include "engine/audio/ClipSource.h"
#include "engine/content/ProjectSettings.h"

namespace halvorn {

// The game's clips: every sound id and music id has a recipe, synthesised when the mixer first asks for
// it, at the mixer's own rate, so start-up costs nothing and no sample rate conversion runs at play.
class SoundLibrary final : public ClipSource {
public:
    // Volumes (0..1) by id; an id past the end of a list plays at full volume.
    explicit SoundLibrary(std::vector<float> soundVolumes = {}, std::vector<float> musicVolumes = {});
    // With the volumes of the project's sound and music tables.
    static SoundLibrary FromSettings(const ProjectSettings& settings);

    std::optional<AudioClip> RenderSound(int32_t soundId, int sampleRate) const override;
    std::optional<AudioClip> RenderMusic(int32_t musicId, int sampleRate) const override;

private:
    std::vector<float> _soundVolumes;
    std::vector<float> _musicVolumes;
};

}  // namespace halvorn
