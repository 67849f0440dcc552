#pragma once

#include <array>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;

struct NoiseChannel {
    float Amplitude = 0.0f;
    float Frequency = 1.0f;  // cycles per second, before the camera's frequency gain

    static void Reflect(TypeBuilder<NoiseChannel>& builder);
};

// A camera shake's character: how far and how fast the camera wanders on each of its six axes. The
// strength of a particular shake is set by the gains on the camera (CameraNoise), not here.
class NoiseProfile : public DataAsset {
public:
    // Metres along the camera's own right, up and forward axes.
    std::array<NoiseChannel, 3> Position{};
    // Degrees of pitch, yaw and roll about the camera's own axes.
    std::array<NoiseChannel, 3> Rotation{};

    static void Reflect(TypeBuilder<NoiseProfile>& builder);
};

}  // namespace halvorn
