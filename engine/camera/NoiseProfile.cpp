/*
 * Registers by name the amplitude and frequency of a noise channel, and the position and rotation
 * channels of a profile.
 */
#include "engine/camera/NoiseProfile.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void NoiseChannel::Reflect(TypeBuilder<NoiseChannel>& builder) {
    builder.Field("Amplitude", &NoiseChannel::Amplitude).Field("Frequency", &NoiseChannel::Frequency);
}

void NoiseProfile::Reflect(TypeBuilder<NoiseProfile>& builder) {
    builder.Field("Position", &NoiseProfile::Position).Field("Rotation", &NoiseProfile::Rotation);
}

}  // namespace halvorn
