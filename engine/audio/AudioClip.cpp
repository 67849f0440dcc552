/*
 * Measures mono clips and converts them to the mixer's sample layout; an empty clip gives zeros or
 * an empty buffer.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

float AudioClip::Seconds() const {
    return SampleRate > 0 ? static_cast<float>(Samples.size()) / static_cast<float>(SampleRate) : 0.0f;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float AudioClip::Rms() const {
    if (Samples.empty()) return 0.0f;
    // Summed in double so small squares still count in a long clip. Samples 0.6 and -0.8 give
    // sqrt(0.5), about 0.707.
    double sum = 0.0;
    for (float sample : Samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(Samples.size())));
}

std::vector<int16_t> ToStereoPcm16(const AudioClip& clip) {
    std::vector<int16_t> pcm;
    pcm.reserve(clip.Samples.size() * 2);
    for (float sample : clip.Samples) {
        // Clamping first keeps the cast in range: 1.5 becomes 32767, 0.5 becomes 16384, -1 becomes
        // -32767.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        pcm.push_back(value);
        pcm.push_back(value);
    }
    return pcm;
}

}  // namespace halvorn
