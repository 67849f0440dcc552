#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace halvorn {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Loudness over a tone's life: up in Attack, down to Sustain in Decay, held until the tone's length is
// over, then down to silence in Release.
struct Envelope {
    float Attack = 0.002f;
    float Decay = 0.1f;
    float Sustain = 0.0f;
    float Release = 0.02f;
};

// One voice of a clip. Pitch and filter cutoff glide exponentially from their first to their last value
// over the whole tone: that is how shots drop, zaps rise and coins ping.
struct Tone {
    Waveform Wave = Waveform::Sine;
    float Start = 0.0f;   // seconds into the clip
    float Length = 0.1f;  // seconds before the release begins
    // For noise, the rate new random values are drawn at (0: every sample); lower is grittier.
    float FromHz = 440.0f;
    float ToHz = 0.0f;  // 0: no glide
    float Volume = 1.0f;
    Envelope Shape;
    float Duty = 0.5f;  // of the square wave
    float VibratoHz = 0.0f;
    float VibratoSemitones = 0.0f;
    float TremoloHz = 0.0f;
    float TremoloDepth = 0.0f;  // 0..1
    float LowPassHz = 0.0f;     // 0: open
    float LowPassToHz = 0.0f;   // 0: no glide
    float HighPassHz = 0.0f;    // 0: open
    uint32_t Seed = 1;          // of the noise

    float Seconds() const { return Length + Shape.Release; }
};

// A clip as the sum of its tones, optionally saturated, then brought to Peak.
struct ClipRecipe {
    std::vector<Tone> Tones;
    float Peak = 0.8f;
    float Drive = 1.0f;  // above 1 saturates: grit for engines and explosions
    // Above 0: a loop of exactly this length. What rings past the end wraps round to the start, so the
    // seam of the loop cannot be heard.
    float LoopSeconds = 0.0f;
};

AudioClip Render(const ClipRecipe& recipe, int sampleRate);

// Equal temperament with note 69 at 440 Hz.
float MidiToHz(float note);

}  // namespace halvorn
