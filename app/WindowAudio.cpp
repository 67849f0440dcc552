/*
 * Owns the sound device of a run and moves it on once per frame. Without a device, construction
 * ends early and the other steps do nothing.
 */
#include "app/WindowAudio.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/scene/World.h"

namespace halvorn {

WindowAudio::WindowAudio(const ProjectSettings& settings) : _clips(SoundLibrary::FromSettings(settings)) {
    // A machine without sound plays silent; the mixer has said so in the log.
    Result<std::unique_ptr<MixerAudioDevice>> opened = MixerAudioDevice::Open(_clips);
    if (!opened) return;
    _device = std::move(opened).value();
    Audio::Install(_device.get());
}

WindowAudio::~WindowAudio() {
    // The service is cleared before the members go, so it never points to a destroyed device.
    if (_device) Audio::Install(nullptr);
}

void WindowAudio::AfterFrame(World& world, float realSeconds) {
    if (!_device) return;
    // Without a main camera the listener is not moved, but the device still updates.
    if (Camera* camera = Camera::Main(world).Get()) {
        const Transform& eye = camera->GetTransform();
        _device->SetListener(eye.Position(), eye.Rotation());
    }
    _device->Update(realSeconds);
}

}  // namespace halvorn
