#pragma once

#include "engine/core/Math.h"

namespace halvorn {

// Where the ears are: the camera, each frame.
struct AudioListener {
    Vector3 Position;
    Quaternion Rotation;
};

// How a sound in the world is heard. The listener is the follow camera, which hangs some 18 units
// from the player, so the full-volume radius reaches past the player and the area round them.
struct SpatialSettings {
    float FullVolumeDistance = 25.0f;
    float SilentDistance = 70.0f;  // volume falls linearly to nothing between the two
    float MaxPan = 0.75f;          // a sound hard to one side still reaches the other ear a little
    float BehindGain = 0.8f;       // straight behind the listener; dulls what the camera cannot see
};

struct StereoGains {
    float Left = 1.0f;
    float Right = 1.0f;

    bool IsSilent() const { return Left <= 0.0f && Right <= 0.0f; }
};

StereoGains Spatialise(const AudioListener& listener, Vector3 source, const SpatialSettings& settings);

}  // namespace halvorn
