/*
 * Turns a source's place into left and right gains: distance sets the level, and the direction in
 * the listener's own axes dulls and pans it.
 */
#include "engine/audio/SpatialMix.h"

namespace halvorn {

StereoGains Spatialise(const AudioListener& listener, Vector3 source, const SpatialSettings& settings) {
    const Vector3 local = Quaternion::Inverse(listener.Rotation) * (source - listener.Position);
    const float distance = local.Length();
    if (distance >= settings.SilentDistance) return {0.0f, 0.0f};

    float gain = 1.0f;
    if (distance > settings.FullVolumeDistance) {
        // Halfway, at 47.5 with the default 25 and 70, the gain is 0.5.
        gain = 1.0f - Mathf::InverseLerp(settings.FullVolumeDistance, settings.SilentDistance, distance);
    }
    // A sound on the listener has no direction: it sits in the middle.
    const Vector3 direction = local.Normalized();
    const float behind = Mathf::Max(0.0f, -direction.z);
    gain *= Mathf::Lerp(1.0f, settings.BehindGain, behind);

    const float pan = Mathf::Clamp(direction.x, -1.0f, 1.0f) * settings.MaxPan;
    // Only the far ear drops: pan 0.75 gives left 0.25 and right 1, times gain.
    return {gain * Mathf::Min(1.0f, 1.0f - pan), gain * Mathf::Min(1.0f, 1.0f + pan)};
}

}  // namespace halvorn
