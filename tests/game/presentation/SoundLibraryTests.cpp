/*
 * Renders the sounds and music of the game's id tables into sample data and measures the clips:
 * length, peak, loudness, how they end and how far they differ from each other. EverySound gathers
 * the sound clips, which are then checked one by one or compared in pairs together with the music.
 * Further tests cover the volumes taken from project settings and ids outside the tables, which
 * yield an empty result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/SoundIds.h"
#include "game/presentation/SoundLibrary.h"
#include "tests/engine/audio/ClipMeasures.h"

namespace halvorn {
namespace {

constexpr int RATE = 48000;

struct Rendered {
    std::string Name;
    AudioClip Clip;
};

// An id without a clip is left out silently, so a gap shows only as a shorter list. The size check
// in EverySoundIdHasAShortAudibleClip is what turns that into a failure.
std::vector<Rendered> EverySound(const SoundLibrary& library) {
    std::vector<Rendered> sounds;
    for (const auto& entry : SOUND_ID_NAMES) {
        std::optional<AudioClip> clip = library.RenderSound(static_cast<int32_t>(entry.Value), RATE);
        if (clip) sounds.push_back({std::string(entry.Name), std::move(*clip)});
    }
    return sounds;
}

TEST(SoundLibrary, EverySoundIdHasAShortAudibleClip) {
    const std::vector<Rendered> sounds = EverySound(SoundLibrary());
    ASSERT_EQ(sounds.size(), std::size(SOUND_ID_NAMES));
    for (const Rendered& sound : sounds) {
        EXPECT_EQ(sound.Clip.SampleRate, RATE) << sound.Name;
        EXPECT_GE(sound.Clip.Seconds(), 0.03f) << sound.Name;
        EXPECT_LE(sound.Clip.Seconds(), 2.0f) << sound.Name;
        EXPECT_GT(sound.Clip.Peak(), 0.2f) << sound.Name;
        EXPECT_LE(sound.Clip.Peak(), 1.0f) << sound.Name;
        EXPECT_GT(sound.Clip.Rms(), 0.02f) << sound.Name;
        // Ends at rest, so that no sound stops with a click.
        EXPECT_LT(std::abs(sound.Clip.Samples.back()), 0.02f) << sound.Name;
    }
}

TEST(SoundLibrary, EveryMusicIdHasAnAudibleLoopOfAFewSeconds) {
    const SoundLibrary library;
    for (const auto& entry : MUSIC_ID_NAMES) {
        std::optional<AudioClip> clip = library.RenderMusic(static_cast<int32_t>(entry.Value), RATE);
        ASSERT_TRUE(clip) << entry.Name;
        EXPECT_GE(clip->Seconds(), 0.5f) << entry.Name;
        EXPECT_LE(clip->Seconds(), 20.0f) << entry.Name;
        EXPECT_GT(clip->Rms(), 0.05f) << entry.Name;
        // A loop keeps going across its seam: the end is as loud as the start.
        const float head = testing::RmsBetween(*clip, 0.0f, 0.25f);
        // At the shortest length accepted above, 0.5 s, the windows are 0 to 0.25 and 0.25 to 0.5,
        // so they meet without overlapping.
        const float tail = testing::RmsBetween(*clip, clip->Seconds() - 0.25f, clip->Seconds());
        EXPECT_GT(head, 0.02f) << entry.Name;
        EXPECT_GT(tail, 0.02f) << entry.Name;
    }
}

// What an ear tells apart quickly: how long, how bright, and whether the sound is over at once or
// carries on. Two clips are distinct when at least one of these differs by a fifth.
struct Fingerprint {
    float Seconds;
    float Brightness;
    float Centre;
};

// The values must follow the order of the fields. All three are floats, so a swap would still
// compile.
Fingerprint FingerprintOf(const AudioClip& clip) {
    return {clip.Seconds(), testing::CrossingsPerSecond(clip), testing::EnergyCentre(clip)};
}

// Measures against the larger value, so the order of a and b does not matter: 1.0 and 0.75 differ
// (0.25 > 0.2), 1.0 and 0.9 do not. Two zeros count as alike. The values are expected not to be
// negative.
bool DiffersByAFifth(float a, float b) {
    return std::abs(a - b) > 0.2f * std::max(a, b);
}

TEST(SoundLibrary, NoTwoClipsSoundAlike) {
    std::vector<Rendered> clips = EverySound(SoundLibrary());
    const SoundLibrary library;
    for (const auto& entry : MUSIC_ID_NAMES) {
        clips.push_back({"music " + std::string(entry.Name),
                         *library.RenderMusic(static_cast<int32_t>(entry.Value), RATE)});
    }
    for (size_t a = 0; a < clips.size(); ++a) {
        const Fingerprint first = FingerprintOf(clips[a].Clip);
        // Starting at a + 1 visits each pair once and keeps a clip from being compared with
        // itself, which could never pass.
        for (size_t b = a + 1; b < clips.size(); ++b) {
            const Fingerprint second = FingerprintOf(clips[b].Clip);
            EXPECT_TRUE(DiffersByAFifth(first.Seconds, second.Seconds) ||
                        DiffersByAFifth(first.Brightness, second.Brightness) ||
                        DiffersByAFifth(first.Centre, second.Centre))
                << clips[a].Name << " and " << clips[b].Name;
        }
    }
}

TEST(SoundLibrary, PlaysEachIdAtTheVolumeOfTheProjectTables) {
    ProjectSettings settings;
    // The table is indexed by sound id. Entries other than GemCollect keep their default volume,
    // and the BulletTake check below shows that this default leaves a clip at full level.
    settings.Sounds.resize(std::size(SOUND_ID_NAMES));
    settings.Sounds[static_cast<size_t>(SoundId::GemCollect)].Volume = 0.5f;
    settings.Music = {{"", 0.25f}};
    const SoundLibrary full;
    const SoundLibrary tuned = SoundLibrary::FromSettings(settings);
    const auto gem = static_cast<int32_t>(SoundId::GemCollect);
    const auto coin = static_cast<int32_t>(SoundId::BulletTake);
    EXPECT_NEAR(tuned.RenderSound(gem, RATE)->Peak(), 0.5f * full.RenderSound(gem, RATE)->Peak(), 1e-4f);
    EXPECT_NEAR(tuned.RenderSound(coin, RATE)->Peak(), full.RenderSound(coin, RATE)->Peak(), 1e-4f);
    // Both sides use the same rate, so their samples line up and the peaks differ only by the
    // volume: a full peak of 0.8 would become 0.2.
    EXPECT_NEAR(tuned.RenderMusic(0, 8000)->Peak(), 0.25f * full.RenderMusic(0, 8000)->Peak(), 1e-4f);
}

TEST(SoundLibrary, HasNothingForIdsTheGameDoesNotHave) {
    const SoundLibrary library;
    // These are the nearest values outside the table on both sides, since valid ids run from 0 to
    // its size minus one.
    for (int32_t id : {-1, static_cast<int32_t>(std::size(SOUND_ID_NAMES))}) {
        EXPECT_FALSE(library.RenderSound(id, RATE)) << id;
    }
    EXPECT_FALSE(library.RenderMusic(static_cast<int32_t>(std::size(MUSIC_ID_NAMES)), RATE));
}

}  // namespace
}  // namespace halvorn
