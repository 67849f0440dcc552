#include <gtest/gtest.h>

#include "engine/audio/Tune.h"
#include "engine/audio/Voice.h"
#include "tests/engine/audio/ClipMeasures.h"

namespace halvorn {
namespace {

TEST(Tune, NotesBecomeTonesAtTheirBeatPitchAndLength) {
    const Tune tune{
        .BeatsPerMinute = 120.0f,
        .Bars = 2,
        .Parts = {{.Voice = {Struck(Waveform::Square, 0.0f, 0.1f, 0.5f)},
                   .Notes = {{0.0f, 1.0f, 69.0f}, {6.5f, 0.5f, 81.0f, 0.5f}}},
                  {.Voice = {NoiseBurst(0.05f, 1.0f).Seed(10), 24.0f}, .Notes = {{1.0f, 0.25f, 60.0f}}}}};
    const ClipRecipe recipe = Arrange(tune);
    EXPECT_FLOAT_EQ(recipe.LoopSeconds, 4.0f);  // 2 bars of 4 beats at half a second
    ASSERT_EQ(recipe.Tones.size(), 3u);
    EXPECT_FLOAT_EQ(recipe.Tones[0].Start, 0.0f);
    EXPECT_FLOAT_EQ(recipe.Tones[0].Length, 0.5f);
    EXPECT_FLOAT_EQ(recipe.Tones[0].FromHz, 440.0f);
    EXPECT_EQ(recipe.Tones[0].ToHz, 0.0f);
    EXPECT_EQ(recipe.Tones[0].Wave, Waveform::Square);
    EXPECT_FLOAT_EQ(recipe.Tones[1].Start, 3.25f);
    EXPECT_FLOAT_EQ(recipe.Tones[1].FromHz, 880.0f);
    EXPECT_FLOAT_EQ(recipe.Tones[1].Volume, 0.25f);
    // A drum falls by its drop; and each hit of a noise part has a grain of its own.
    EXPECT_NEAR(recipe.Tones[2].ToHz, MidiToHz(36.0f), 0.01f);
    EXPECT_NE(recipe.Tones[2].Seed, 10u);
}

TEST(Tune, RendersAsALoopOfItsBars) {
    const Tune tune{.BeatsPerMinute = 100.0f,
                    .Bars = 1,
                    .BeatsPerBar = 3,
                    .Parts = {{.Voice = {Struck(Waveform::Sine, 0.0f, 0.1f, 1.0f).Sustain(0.5f, 0.05f)},
                               .Notes = {{2.5f, 1.0f, 60.0f}}}}};
    const AudioClip clip = Render(Arrange(tune), 48000);
    EXPECT_EQ(clip.Samples.size(), 48000u * 18u / 10u);
    // The last note, from 1.5 s to 2.1 s, rings on into the first beat.
    EXPECT_GT(testing::RmsBetween(clip, 0.0f, 0.25f), 0.2f);
    EXPECT_LT(testing::RmsBetween(clip, 0.36f, 1.45f), 1e-6f);
}

}  // namespace
}  // namespace halvorn
