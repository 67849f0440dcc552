#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace halvorn {

class NoiseProfile;
template <class T>
class TypeBuilder;

struct NoiseOffset {
    Vector3 Position;      // camera-local metres
    Vector3 EulerDegrees;  // pitch, yaw, roll about the camera's own axes
};

// The shake setting of a virtual camera on the same object. Shakes are played by setting the gains and
// tweening them back to 0; a gain of 0 leaves the camera exactly where its rig puts it. The noise runs
// on its own clock, advanced by the frame time times FrequencyGain, so that changing the frequency gain
// mid-shake changes the pace without a jump.
class CameraNoise : public Component {
public:
    const NoiseProfile* Profile = nullptr;
    float AmplitudeGain = 1.0f;
    float FrequencyGain = 1.0f;
    // The same seed replays the same shake.
    uint32_t Seed = 0;

    void Advance(float deltaSeconds);
    NoiseOffset Offset() const;

    static void Reflect(TypeBuilder<CameraNoise>& builder);

private:
    double _time = 0.0;
};

}  // namespace halvorn
