#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/events/Event.h"
#include "engine/render/RenderSlot.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A small CPU particle effect: particles leave the node along its up axis within a cone, fall with
// gravity, grow or shrink and change colour over their life, and are drawn as little meshes. It runs in
// game time in the update phase, headless as on screen, so effects that return to the pool when they
// stop do so in tests too.
class ParticleSystem : public Component {
public:
    float Duration = 1.0f;  // seconds of emission per cycle
    bool Looping = false;
    bool PlayOnAwake = true;
    float EmissionRate = 10.0f;  // particles per second while emitting
    int32_t Burst = 0;           // particles at the start of each cycle
    float Lifetime = 1.0f;
    float Speed = 2.0f;
    float SpreadAngle = 25.0f;  // degrees from the up axis
    float StartSize = 0.2f;
    float EndSize = 0.1f;
    Color StartColor = Color::White();
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float Gravity = 0.0f;  // multiples of the earth's pull
    int32_t MaxParticles = 200;
    std::string Mesh = "sphere";
    uint64_t Seed = 1;

    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0.0f;
        float Lifetime = 1.0f;
    };

    // Plays this system and the ones below it from the start of a cycle.
    void Play();
    // Stops this system and the ones below it and clears their particles.
    void Stop();
    // Stops emitting and lets the particles in the air finish.
    void StopEmitting();
    void Clear();
    bool IsPlaying() const { return _playing; }
    bool IsStopped() const { return !_playing; }
    bool IsEmitting() const { return _emitting; }

    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorAt(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;

    // Raised once each time a playing system stops: by Stop, or when its last particle dies after the
    // emission ended.
    Event<> OnStopped;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<ParticleSystem>& builder);

private:
    friend class RenderScene;
    void PlaySelf();
    void StopSelf(bool clear);
    void Emit(int count);
    void Finish();

    Random _random{1};
    std::vector<Particle> _particles;
    float _cycleTime = 0.0f;
    float _emissionDebt = 0.0f;
    bool _playing = false;
    bool _emitting = false;
    RenderSlot _renderSlot;
};

}  // namespace halvorn
