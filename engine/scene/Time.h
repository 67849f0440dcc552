#pragma once

#include <cstdint>

namespace halvorn {

// The clocks of one world. Game time is scaled by the time scale and is what timers, routines and
// tweens use by default; real time ignores the scale (delayed calls that must run while the game is
// paused use it). Both count from the start of the world, which lives as long as the process, so scene
// loads never reset them.
class Time {
public:
    float DeltaTime() const { return _deltaTime; }  // the fixed step inside physics steps
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double GameTime() const { return _gameTime; }
    double RealTime() const { return _realTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    // +1 per frame; the first frame is frame 1.
    uint64_t FrameCount() const { return _frameCount; }
    bool InPhysicsStep() const { return _inPhysicsStep; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    friend class World;

    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _frameDeltaTime = 0;
    double _gameTime = 0;
    double _realTime = 0;
    float _timeScale = 1;
    float _fixedDeltaTime = 0.02f;
    uint64_t _frameCount = 0;
    bool _inPhysicsStep = false;
    int _targetFrameRate = -1;
};

}  // namespace halvorn
