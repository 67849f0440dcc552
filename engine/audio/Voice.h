#pragma once

#include <vector>

#include "engine/audio/Synth.h"

namespace halvorn {

// Writing tones by hand: start from the kind of sound, then change what differs.
//     Struck(Waveform::Sine, 1568.0f, 0.3f, 0.8f).At(0.05f).Glide(1760.0f)
class Voice {
public:
    explicit Voice(Tone tone) : _tone(tone) {}

    Voice& At(float seconds) { return Set(_tone.Start, seconds); }
    Voice& Glide(float toHz) { return Set(_tone.ToHz, toHz); }
    Voice& LowPass(float hz, float toHz = 0.0f) {
        _tone.LowPassToHz = toHz;
        return Set(_tone.LowPassHz, hz);
    }
    Voice& HighPass(float hz) { return Set(_tone.HighPassHz, hz); }
    Voice& Vibrato(float hz, float semitones) {
        _tone.VibratoHz = hz;
        return Set(_tone.VibratoSemitones, semitones);
    }
    Voice& Tremolo(float hz, float depth) {
        _tone.TremoloHz = hz;
        return Set(_tone.TremoloDepth, depth);
    }
    Voice& Duty(float duty) { return Set(_tone.Duty, duty); }
    Voice& Seed(uint32_t seed) {
        _tone.Seed = seed;
        return *this;
    }
    Voice& Attack(float seconds) { return Set(_tone.Shape.Attack, seconds); }
    // Held at `level` after the strike until the length is over, then gone in `release`.
    Voice& Sustain(float level, float release) {
        _tone.Shape.Release = release;
        return Set(_tone.Shape.Sustain, level);
    }

    // Implicit, so that recipes list voices as tones.
    operator Tone() const { return _tone; }

private:
    Voice& Set(float& field, float value) {
        field = value;
        return *this;
    }

    Tone _tone;
};

// Loud at once, then dying away over `seconds`: clicks, plucks, bells, drums, shots.
inline Voice Struck(Waveform wave, float hz, float seconds, float volume) {
    return Voice(Tone{.Wave = wave,
                      .Length = seconds,
                      .FromHz = hz,
                      .Volume = volume,
                      .Shape = {.Attack = 0.001f, .Decay = seconds, .Sustain = 0.0f, .Release = 0.005f}});
}

// A burst of noise; `grainHz` draws new values that often (0: every sample, the brightest hiss).
inline Voice NoiseBurst(float seconds, float volume, float grainHz = 0.0f) {
    return Struck(Waveform::Noise, grainHz, seconds, volume);
}

// The same sound held for a whole loop of `loopSeconds`, as two halves that cross-fade, so it never
// swells or dips at the seam. Pick rates that repeat every half loop (hz * loopSeconds / 2 whole),
// or the two halves beat against each other.
inline std::vector<Tone> Steady(Tone tone, float loopSeconds) {
    const float half = loopSeconds / 2.0f;
    tone.Length = half;
    tone.Shape = {.Attack = half, .Decay = 0.0f, .Sustain = 1.0f, .Release = half};
    Tone second = tone;
    tone.Start = 0.0f;
    second.Start = half;
    second.Seed = tone.Seed + 1;
    return {tone, second};
}

}  // namespace halvorn
