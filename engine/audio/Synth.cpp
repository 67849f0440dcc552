/*
 * Renders a recipe to samples by adding its tones into one buffer. Render sizes and clears the
 * buffer, RenderTone runs each tone through oscillator or noise, filters, tremolo and envelope,
 * and the finished mix is then saturated if asked and scaled to its peak. Filter memory and phase
 * are local to one tone, so tones do not affect each other before the sum.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvorn {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr size_t CUTOFF_UPDATE_SAMPLES = 16;

// xorshift: the same tone always renders the same noise, so clips are reproducible.
class NoiseSource {
public:
    // Xorshift never leaves zero, so a zero seed is swapped for a fixed nonzero one.
    explicit NoiseSource(uint32_t seed) : _state(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Dividing by 2^31 gives 0..2, so the result lies in -1..1.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state;
};

float Oscillate(Waveform wave, double phase, float duty) {
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(TWO_PI * phase));
        case Waveform::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Waveform::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

// The decay is squared, so it drops fast at first: with Sustain 0, halfway through leaves 0.25. An
// Attack or Decay of 0 skips its branch, so neither division meets a zero.
float HeldLevel(const Envelope& shape, float t) {
    if (t < shape.Attack) return t / shape.Attack;
    const float intoDecay = t - shape.Attack;
    if (intoDecay < shape.Decay) {
        const float left = 1.0f - intoDecay / shape.Decay;
        return shape.Sustain + (1.0f - shape.Sustain) * left * left;
    }
    return shape.Sustain;
}

float EnvelopeAt(const Envelope& shape, float t, float length) {
    if (t < length) return HeldLevel(shape, t);
    if (shape.Release <= 0.0f) return 0.0f;
    const float left = 1.0f - (t - length) / shape.Release;
    // Fades from the level reached at `length`, so a tone cut short in its attack or decay does
    // not jump.
    return left > 0.0f ? HeldLevel(shape, length) * left : 0.0f;
}

// Per-sample factor of an exponential glide from `from` to `to` over `samples`.
double GlideStep(float from, float to, size_t samples) {
    // A factor of 1 leaves the value still; an exponential glide cannot start or end at zero.
    if (from <= 0.0f || to <= 0.0f || samples == 0) return 1.0;
    return std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(samples));
}

size_t SampleCount(float seconds, int sampleRate) {
    return seconds > 0.0f ? static_cast<size_t>(std::ceil(seconds * static_cast<float>(sampleRate))) : 0;
}

void RenderTone(const Tone& tone, int sampleRate, std::vector<float>& out, bool loops) {
    const size_t count = SampleCount(tone.Seconds(), sampleRate);
    const size_t first = SampleCount(tone.Start, sampleRate);
    // The empty check also guards the modulo below. In a loop a late start wraps round instead of
    // being dropped.
    if (out.empty() || (!loops && first >= out.size())) return;
    const double rate = sampleRate;
    const double pitchStep = GlideStep(tone.FromHz, tone.ToHz, count);
    const double cutoffStep = GlideStep(tone.LowPassHz, tone.LowPassToHz, count);
    // One-pole high-pass coefficient: fixed, the high-pass only takes the rumble out.
    const double highPassKeep = tone.HighPassHz > 0.0f ? 1.0 / (1.0 + TWO_PI * tone.HighPassHz / rate) : 0.0;

    NoiseSource noise(tone.Seed);
    double hz = tone.FromHz;
    double cutoff = tone.LowPassHz;
    double phase = 0.0;
    float held = noise.Next();
    float follow = 0.0f;
    float lowPassed = 0.0f;
    float lowPassedTwice = 0.0f;
    float highIn = 0.0f;
    float highOut = 0.0f;
    for (size_t i = 0; i < count; ++i, hz *= pitchStep, cutoff *= cutoffStep) {
        const size_t index = loops ? (first + i) % out.size() : first + i;
        if (index >= out.size()) break;
        const double t = static_cast<double>(i) / rate;
        double frequency = hz;
        if (tone.VibratoSemitones != 0.0f) {
            frequency *= std::exp2(tone.VibratoSemitones * std::sin(TWO_PI * tone.VibratoHz * t) / 12.0);
        }
        phase += frequency / rate;
        // Read before the whole part is dropped: noise uses it as its clock. At a sample rate of
        // 48000, 12000 Hz draws a new value every 4 samples.
        const bool wrapped = phase >= 1.0;
        phase -= std::floor(phase);

        float value = 0.0f;
        if (tone.Wave == Waveform::Noise) {
            if (frequency <= 0.0 || wrapped) held = noise.Next();
            value = held;
        } else {
            value = Oscillate(tone.Wave, phase, tone.Duty);
        }
        // Sample 0 sets the coefficient, so `follow` is never used at its initial 0.
        if (cutoff > 0.0) {
            // The coefficient is dear to compute and a glide moves slowly: a new one every few samples.
            if (i % CUTOFF_UPDATE_SAMPLES == 0)
                follow = static_cast<float>(1.0 - std::exp(-TWO_PI * cutoff / rate));
            // Two one-pole stages: steep enough to take the fizz off noise, still free of resonance.
            lowPassed += follow * (value - lowPassed);
            lowPassedTwice += follow * (lowPassed - lowPassedTwice);
            value = lowPassedTwice;
        }
        if (highPassKeep > 0.0) {
            highOut = static_cast<float>(highPassKeep * (highOut + value - highIn));
            highIn = value;
            value = highOut;
        }
        if (tone.TremoloDepth > 0.0f) {
            const double wobble = 0.5 + 0.5 * std::sin(TWO_PI * tone.TremoloHz * t);
            // Depth 0.5 swings the factor between 1 and 0.5; tremolo only lowers the volume.
            value *= static_cast<float>(1.0 - tone.TremoloDepth * wobble);
        }
        out[index] += value * tone.Volume * EnvelopeAt(tone.Shape, static_cast<float>(t), tone.Length);
    }
}

void ScaleToPeak(AudioClip& clip, float peak) {
    const float current = clip.Peak();
    // A silent clip stays as it is; scaling it would divide by zero.
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& sample : clip.Samples) sample *= gain;
}

}  // namespace

float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

AudioClip Render(const ClipRecipe& recipe, int sampleRate) {
    AudioClip clip{.SampleRate = sampleRate};
    if (sampleRate <= 0) return clip;
    const bool loops = recipe.LoopSeconds > 0.0f;
    size_t length = SampleCount(recipe.LoopSeconds, sampleRate);
    if (!loops) {
        for (const Tone& tone : recipe.Tones) {
            // Start and duration are rounded up separately, as in RenderTone, so the last sample
            // of the longest tone fits.
            length = std::max(length,
                              SampleCount(tone.Start, sampleRate) + SampleCount(tone.Seconds(), sampleRate));
        }
    }
    clip.Samples.assign(length, 0.0f);
    for (const Tone& tone : recipe.Tones) RenderTone(tone, sampleRate, clip.Samples, loops);

    // Drive acts on the mix at full scale, so it means the same however many tones are stacked.
    if (recipe.Drive != 1.0f) {
        ScaleToPeak(clip, 1.0f);
        // With Drive 2, a sample at 0.5 becomes about 0.76 and one at 1 about 0.96: quiet parts
        // gain on the peaks.
        for (float& sample : clip.Samples) sample = std::tanh(recipe.Drive * sample);
    }
    // The tanh curve moves the peak, so a driven clip needs this second scaling.
    ScaleToPeak(clip, recipe.Peak);
    return clip;
}

}  // namespace halvorn
