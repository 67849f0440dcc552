#pragma once

#include <cstdint>
#include <vector>

namespace halvorn {

// A rendered sound: mono samples in [-1, 1] at one sample rate. Clips are mono because every one of
// them is placed in the stereo field by the mixer (or sits in the middle).
struct AudioClip {
    int SampleRate = 0;
    std::vector<float> Samples;

    float Seconds() const;
    float Peak() const;
    float Rms() const;
};

// Interleaved signed 16-bit stereo, the layout the mixer device opens with, ready to hand to it as is.
std::vector<int16_t> ToStereoPcm16(const AudioClip& clip);

}  // namespace halvorn
