/*
 * Renders small recipes into clips and judges them mostly by measurement: zero crossings stand for
 * pitch and brightness, RMS for loudness, and Peak for the level of the mix. Voices come from
 * Struck, NoiseBurst or Steady, are shaped by chained calls, and become samples in Render. The
 * last test covers the conversions to 16-bit PCM and from MIDI notes to hertz.
 */
#include <gtest/gtest.h>

#include "engine/audio/Synth.h"
#include "engine/audio/Voice.h"
#include "tests/engine/audio/ClipMeasures.h"

namespace halvorn {
namespace {

using testing::CrossingsPerSecond;
using testing::RmsBetween;

constexpr int RATE = 48000;

// Even loudness for the whole length: pitch is easiest to measure on it.
Voice Held(Waveform wave, float hz, float seconds) {
    return Struck(wave, hz, seconds, 1.0f).Sustain(1.0f, 0.01f).Attack(0.005f);
}

TEST(Synth, EveryWaveformSoundsAtItsPitch) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        const AudioClip clip = Render({.Tones = {Held(wave, 220.0f, 0.5f)}}, RATE);
        // A wave crosses zero twice per cycle, so 220 Hz gives 440 crossings. The window leaves
        // out the first and last 0.05 s, away from the attack and the ending.
        EXPECT_NEAR(CrossingsPerSecond(clip, 0.05f, 0.45f), 440.0f, 10.0f) << static_cast<int>(wave);
    }
}

TEST(Synth, GlidesFromTheFirstPitchToTheLast) {
    const AudioClip clip = Render({.Tones = {Held(Waveform::Sine, 200.0f, 1.0f).Glide(800.0f)}}, RATE);
    // Exponential: a quarter of the way the pitch is 200 * 4^0.125, three quarters 200 * 4^0.875.
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.1f, 0.15f), 2.0f * 200.0f * std::pow(4.0f, 0.125f), 25.0f);
    // This window is centred on 0.875 s, where the pitch is about 673 Hz, or 1345 crossings a
    // second. The tolerance is wider than for the early window because the pitch climbs faster in
    // hertz here.
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.85f, 0.9f), 2.0f * 200.0f * std::pow(4.0f, 0.875f), 60.0f);
}

TEST(Synth, AStruckToneDiesAwayAndEndsInSilence) {
    const AudioClip clip = Render({.Tones = {Struck(Waveform::Sine, 440.0f, 0.3f, 1.0f)}}, RATE);
    EXPECT_NEAR(clip.Seconds(), 0.305f, 0.001f);
    EXPECT_GT(RmsBetween(clip, 0.0f, 0.05f), 4.0f * RmsBetween(clip, 0.2f, 0.25f));
    EXPECT_LT(std::abs(clip.Samples.back()), 0.01f);
}

TEST(Synth, TheMixIsBroughtToItsPeakWhateverItsParts) {
    // The parts are scaled both ways: two tones at 0.05 are lifted to the peak of 0.6, two at 6
    // are brought down to it.
    for (float volume : {0.05f, 1.0f, 6.0f}) {
        const AudioClip clip = Render({.Tones = {Struck(Waveform::Saw, 300.0f, 0.2f, volume),
                                                 Struck(Waveform::Sine, 500.0f, 0.2f, volume).At(0.05f)},
                                       .Peak = 0.6f},
                                      RATE);
        EXPECT_NEAR(clip.Peak(), 0.6f, 1e-4f) << volume;
    }
    // An empty mix has no level to scale from and must stay at 0; a sample rate of 0 yields no
    // samples.
    EXPECT_EQ(Render({}, RATE).Peak(), 0.0f);
    EXPECT_TRUE(Render({.Tones = {Struck(Waveform::Sine, 440.0f, 0.3f, 1.0f)}}, 0).Samples.empty());
}

TEST(Synth, TheLowPassDarkensNoiseAndTheHighPassBrightensIt) {
    // All three clips use the same seed, so the filters are the only difference between them.
    const float open = CrossingsPerSecond(Render({.Tones = {NoiseBurst(0.3f, 1.0f).Seed(4)}}, RATE));
    const float dark =
        CrossingsPerSecond(Render({.Tones = {NoiseBurst(0.3f, 1.0f).Seed(4).LowPass(500.0f)}}, RATE));
    const float bright = CrossingsPerSecond(
        Render({.Tones = {NoiseBurst(0.3f, 1.0f).Seed(4).LowPass(500.0f).HighPass(3000.0f)}}, RATE));
    EXPECT_LT(dark, open / 5.0f);
    EXPECT_GT(bright, dark * 2.0f);
}

TEST(Synth, NoiseIsTheSameForTheSameSeedOnly) {
    const ClipRecipe recipe{.Tones = {NoiseBurst(0.1f, 1.0f).Seed(7)}};
    EXPECT_EQ(Render(recipe, RATE).Samples, Render(recipe, RATE).Samples);
    EXPECT_NE(Render(recipe, RATE).Samples,
              Render({.Tones = {NoiseBurst(0.1f, 1.0f).Seed(8)}}, RATE).Samples);
}

TEST(Synth, ALoopHasItsExactLengthAndWhatRingsPastTheEndWrapsToTheStart) {
    // The tone starts at 0.9 s and lasts 0.3 s, so about 0.2 s of it falls past the one-second
    // loop and is mixed into the start.
    const ClipRecipe recipe{.Tones = {Struck(Waveform::Sine, 440.0f, 0.3f, 1.0f).At(0.9f)},
                            .LoopSeconds = 1.0f};
    const AudioClip clip = Render(recipe, RATE);
    ASSERT_EQ(clip.Samples.size(), static_cast<size_t>(RATE));
    EXPECT_GT(RmsBetween(clip, 0.0f, 0.1f), 0.05f);  // the tail of the tone
    EXPECT_EQ(RmsBetween(clip, 0.3f, 0.85f), 0.0f);  // nothing in between
}

TEST(Synth, ASteadyLoopNeitherSwellsNorDipsAtItsSeam) {
    ClipRecipe recipe{.LoopSeconds = 1.0f};
    for (const Tone& half : Steady(Struck(Waveform::Sine, 200.0f, 1.0f, 1.0f), 1.0f))
        recipe.Tones.push_back(half);
    const AudioClip clip = Render(recipe, RATE);
    const float level = clip.Rms();
    // Ten windows of 0.05 s, spread from the start of the loop to just before its end, must each
    // be within 3% of the level of the whole clip.
    for (float at = 0.0f; at < 0.95f; at += 0.1f) {
        EXPECT_NEAR(RmsBetween(clip, at, at + 0.05f), level, level * 0.03f) << at;
    }
}

TEST(Synth, DriveSaturatesTheMix) {
    const ClipRecipe clean{.Tones = {Struck(Waveform::Sine, 100.0f, 0.2f, 1.0f)}};
    ClipRecipe driven = clean;
    driven.Drive = 4.0f;
    // Saturation squares the wave off: more of its time near the peak, so more power for the same peak.
    EXPECT_GT(Render(driven, RATE).Rms(), 1.3f * Render(clean, RATE).Rms());
}

TEST(AudioClip, BecomesInterleavedStereoPcmClampedToRange) {
    const AudioClip clip{.SampleRate = RATE, .Samples = {0.0f, 1.0f, -1.0f, 2.0f, 0.5f}};
    // Each sample is written twice, once per ear. The scale is 32767 both ways, so -1 gives
    // -32767; 2.0 is clamped to 1 first, and 0.5 gives 16383.5, rounded to 16384.
    EXPECT_EQ(ToStereoPcm16(clip),
              (std::vector<int16_t>{0, 0, 32767, 32767, -32767, -32767, 32767, 32767, 16384, 16384}));
    // Note 69 is the A at 440 Hz; note 60 lies nine semitones lower, 440 * 2^(-9/12).
    EXPECT_FLOAT_EQ(MidiToHz(69.0f), 440.0f);
    EXPECT_NEAR(MidiToHz(60.0f), 261.63f, 0.01f);
}

}  // namespace
}  // namespace halvorn
