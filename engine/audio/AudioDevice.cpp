#include "engine/audio/AudioDevice.h"

namespace halvorn {

namespace {

class Silence final : public AudioDevice {
public:
    void PlaySound(int32_t, std::optional<Vector3>) override {}
    void PlayMusic(int32_t) override {}
    void StopMusic() override {}
};

}  // namespace

AudioDevice& AudioDevice::Fallback() {
    static Silence device;
    return device;
}

}  // namespace halvorn
