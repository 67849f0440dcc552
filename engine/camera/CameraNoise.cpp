#include "engine/camera/CameraNoise.h"

#include "engine/camera/GradientNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

namespace {

// A gain that came out of bad data must not throw the camera to infinity.
float SafeGain(float gain) {
    return Mathf::IsFinite(gain) ? gain : 0.0f;
}

}  // namespace

void CameraNoise::Advance(float deltaSeconds) {
    if (Mathf::IsFinite(deltaSeconds)) _time += static_cast<double>(deltaSeconds) * SafeGain(FrequencyGain);
}

NoiseOffset CameraNoise::Offset() const {
    const float gain = SafeGain(AmplitudeGain);
    if (!Profile || gain == 0.0f) return {};
    // Each axis wanders on a curve of its own, so that the six never move in step.
    auto axis = [&](const NoiseChannel& channel, uint32_t index) {
        return channel.Amplitude * gain * GradientNoise(Seed * 6u + index, _time * channel.Frequency);
    };
    return {{axis(Profile->Position[0], 0), axis(Profile->Position[1], 1), axis(Profile->Position[2], 2)},
            {axis(Profile->Rotation[0], 3), axis(Profile->Rotation[1], 4), axis(Profile->Rotation[2], 5)}};
}

void CameraNoise::Reflect(TypeBuilder<CameraNoise>& builder) {
    // Seed stays out of content for now: a uint32_t field reads as a layer mask, which would take a list
    // of layer names for a seed.
    builder.Field("Profile", &CameraNoise::Profile)
        .Field("AmplitudeGain", &CameraNoise::AmplitudeGain)
        .Field("FrequencyGain", &CameraNoise::FrequencyGain);
}

}  // namespace halvorn
