/*
 * Turns a numeric sound or music id into a rendered clip. The render methods turn away ids without
 * a name, fetch the recipe, scale it by the volume configured for that id and synthesise it at the
 * requested rate. Volumes are found by position alone, so the settings tables must be in the order
 * of the ids.
 */
#include "game/presentation/SoundLibrary.h"

#include "engine/core/Math.h"
#include "game/framework/SoundIds.h"
#include "game/presentation/SoundEffectRecipes.h"
#include "game/presentation/SoundMusicRecipes.h"

namespace halvorn {

namespace {

std::vector<float> VolumesOf(const std::vector<AudioClipEntry>& entries) {
    std::vector<float> volumes;
    for (const AudioClipEntry& entry : entries) volumes.push_back(entry.Volume);
    return volumes;
}

float VolumeAt(const std::vector<float>& volumes, int32_t id) {
    // A negative id becomes a huge size_t, so it fails the bounds check like one past the end and
    // gets 1.0.
    return static_cast<size_t>(id) < volumes.size() ? Mathf::Clamp01(volumes[static_cast<size_t>(id)]) : 1.0f;
}

std::optional<AudioClip> RenderAt(ClipRecipe recipe, float volume, int sampleRate) {
    // The recipe is a copy, so scaling changes only this render: a Peak of 0.85 at volume 0.5
    // becomes 0.425.
    recipe.Peak *= volume;
    return Render(recipe, sampleRate);
}

}  // namespace

SoundLibrary::SoundLibrary(std::vector<float> soundVolumes, std::vector<float> musicVolumes)
    : _soundVolumes(std::move(soundVolumes)), _musicVolumes(std::move(musicVolumes)) {}

SoundLibrary SoundLibrary::FromSettings(const ProjectSettings& settings) {
    return SoundLibrary(VolumesOf(settings.Sounds), VolumesOf(settings.Music));
}

std::optional<AudioClip> SoundLibrary::RenderSound(int32_t soundId, int sampleRate) const {
    const auto sound = static_cast<SoundId>(soundId);
    // Checked before the recipe is fetched, so an unknown id yields no clip instead of one made
    // from an empty recipe.
    if (ToString(sound).empty()) return std::nullopt;
    return RenderAt(SoundEffectRecipe(sound), VolumeAt(_soundVolumes, soundId), sampleRate);
}

std::optional<AudioClip> SoundLibrary::RenderMusic(int32_t musicId, int sampleRate) const {
    const auto music = static_cast<MusicId>(musicId);
    if (ToString(music).empty()) return std::nullopt;
    return RenderAt(MusicRecipe(music), VolumeAt(_musicVolumes, musicId), sampleRate);
}

}  // namespace halvorn
