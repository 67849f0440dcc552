#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/audio/AudioClip.h"

namespace halvorn::testing {

// Sign changes per second between two times: twice the pitch of a plain tone, and a measure of how
// bright a noise is.
inline float CrossingsPerSecond(const AudioClip& clip, float from = 0.0f, float to = 1e9f) {
    const auto first = static_cast<size_t>(std::max(0.0f, from) * static_cast<float>(clip.SampleRate));
    const size_t last =
        std::min(clip.Samples.size(), static_cast<size_t>(to * static_cast<float>(clip.SampleRate)));
    if (last <= first + 1) return 0.0f;
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        crossings += (clip.Samples[i - 1] < 0.0f) != (clip.Samples[i] < 0.0f) ? 1 : 0;
    }
    return static_cast<float>(crossings) * static_cast<float>(clip.SampleRate) /
           static_cast<float>(last - first);
}

inline float RmsBetween(const AudioClip& clip, float from, float to) {
    const auto first = static_cast<size_t>(from * static_cast<float>(clip.SampleRate));
    const size_t last =
        std::min(clip.Samples.size(), static_cast<size_t>(to * static_cast<float>(clip.SampleRate)));
    if (last <= first) return 0.0f;
    double sum = 0.0;
    for (size_t i = first; i < last; ++i) sum += static_cast<double>(clip.Samples[i]) * clip.Samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(last - first)));
}

// The time the clip's energy is centred on: early for a click, late for a swell.
inline float EnergyCentre(const AudioClip& clip) {
    double energy = 0.0;
    double weighted = 0.0;
    for (size_t i = 0; i < clip.Samples.size(); ++i) {
        const double power = static_cast<double>(clip.Samples[i]) * clip.Samples[i];
        energy += power;
        weighted += power * static_cast<double>(i);
    }
    return energy > 0.0 ? static_cast<float>(weighted / energy / clip.SampleRate) : 0.0f;
}

}  // namespace halvorn::testing
