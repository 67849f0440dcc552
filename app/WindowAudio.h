#pragma once

#include <memory>

#include "game/presentation/SoundLibrary.h"

namespace halvorn {

class MixerAudioDevice;
class World;
struct ProjectSettings;

// The game's sound in a window run: the mixer over the game's clips, installed as the audio service for
// its lifetime, hearing from the main camera. Where no audio device opens the game plays silent.
class WindowAudio {
public:
    explicit WindowAudio(const ProjectSettings& settings);
    ~WindowAudio();
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    bool IsOpen() const { return _device != nullptr; }
    // After each frame: the listener follows the camera, fades move on by the real time that passed.
    void AfterFrame(World& world, float realSeconds);

private:
    SoundLibrary _clips;  // the mixer renders from it for as long as it is open
    std::unique_ptr<MixerAudioDevice> _device;
};

}  // namespace halvorn
