/*
 * Runs a particle effect on the CPU, from launch to the last particle's death. PlaySelf starts a
 * cycle with its burst, OnUpdate moves and retires the live particles and then emits new ones, and
 * Finish reports the end. Two flags carry the state: _emitting says whether new particles are
 * made, while _playing stays set until the last one has died, so an effect can be playing without
 * emitting. ColorAt and SizeAt work out a particle's look from its age when asked, so neither is
 * stored.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

constexpr float EARTH_GRAVITY = 9.81f;
// However long a frame is, no more than this many particles are made in it.
constexpr int MAX_EMITTED_PER_FRAME = 1000;

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>())
        system->PlaySelf();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        system->StopSelf(true);
}

void ParticleSystem::StopEmitting() {
    // Leaves _playing set: the next OnUpdate that finds no particles left calls Finish, so
    // OnStopped is not raised from in here.
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::PlaySelf() {
    // Only a start from rest reseeds, so each such start with the same Seed draws the same random
    // sequence. Restarting a playing system carries the sequence on and keeps the particles
    // already in the air.
    if (!_playing) _random.Reseed(Seed);
    _playing = true;
    _emitting = true;
    _cycleTime = 0.0f;
    _emissionDebt = 0.0f;
    Emit(Burst);
}

void ParticleSystem::StopSelf(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
    // The _playing test keeps OnStopped from being raised again for a system that has already
    // stopped.
    if (_playing && _particles.empty()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the event, so a listener sees the system as stopped and its own call to Play
    // is not undone afterwards.
    _playing = false;
    OnStopped.Invoke();
}

void ParticleSystem::OnEnable() {
    _renderSlot.Join(*this);
    if (PlayOnAwake) PlaySelf();
}

// Ends the effect without Finish, so OnStopped is not raised by disabling.
void ParticleSystem::OnDisable() {
    _renderSlot.Leave();
    _particles.clear();
    _emitting = false;
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    // With MaxParticles 200 and 195 alive, a request for 10 makes 5. The rest are dropped, not
    // owed to a later frame.
    const int room = std::max(0, MaxParticles - static_cast<int>(_particles.size()));
    count = std::min({count, room, MAX_EMITTED_PER_FRAME});
    if (count <= 0) return;
    const Transform& node = GetTransform();
    const Vector3 origin = node.Position();
    const Quaternion rotation = node.Rotation();
    const float spread = Mathf::Clamp(SpreadAngle, 0.0f, 180.0f);
    for (int i = 0; i < count; ++i) {
        // A direction within the cone around up: tilt by a random angle, then turn around up.
        const Quaternion tilt = Quaternion::AngleAxis(_random.Range(0.0f, 360.0f), Vector3::Up()) *
                                Quaternion::AngleAxis(_random.Range(0.0f, spread), Vector3::Right());
        Particle particle;
        particle.Position = origin;
        particle.Velocity = rotation * (tilt * Vector3::Up()) * Speed;
        // The lower bound keeps the age ratio in ColorAt and SizeAt from dividing by zero.
        particle.Lifetime = Mathf::Max(Lifetime, 0.01f);
        _particles.push_back(particle);
    }
}

void ParticleSystem::OnUpdate() {
    if (!_playing) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    const Vector3 pull = Vector3::Down() * (Gravity * EARTH_GRAVITY * dt);
    for (Particle& particle : _particles) {
        particle.Age += dt;
        particle.Velocity += pull;
        particle.Position += particle.Velocity * dt;
    }
    // Retiring comes before emitting, so the dead free their room under MaxParticles and new
    // particles are first drawn at age zero.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (_emitting) {
        _cycleTime += dt;
        const float cycle = Mathf::Max(Duration, 0.01f);
        float emitSeconds = dt;
        // Only the part of the frame before the cycle's end emits: with a cycle of 1 s, a
        // _cycleTime of 1.05 after a 0.1 s step leaves 0.05 s.
        if (_cycleTime >= cycle) emitSeconds -= _cycleTime - cycle;
        _emissionDebt += Mathf::Max(EmissionRate, 0.0f) * Mathf::Max(emitSeconds, 0.0f);
        const int count = Mathf::FloorToInt(_emissionDebt);
        // The fraction is carried over. At 10 per second and 0.016 s frames the debt grows by
        // 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
        _emissionDebt -= static_cast<float>(count);
        Emit(count);
        if (_cycleTime >= cycle) {
            if (Looping) {
                // Subtracting keeps the overrun, so cycles don't drift. One cycle at most is taken
                // off per frame, so a very long frame still gives a single burst.
                _cycleTime -= cycle;
                Emit(Burst);
            } else {
                _emitting = false;
            }
        }
    }
    if (!_emitting && _particles.empty()) Finish();
}

// The ratio runs from 0 at birth towards 1, as OnUpdate removes particles that reach their
// lifetime. It uses the lifetime the particle was born with, so changing the component's Lifetime
// doesn't touch those in the air.
Color ParticleSystem::ColorAt(const Particle& particle) const {
    return Color::Lerp(StartColor, EndColor, particle.Age / particle.Lifetime);
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    return Mathf::Lerp(StartSize, EndSize, particle.Age / particle.Lifetime);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& builder) {
    builder.Field("Duration", &ParticleSystem::Duration)
        .Field("Looping", &ParticleSystem::Looping)
        .Field("PlayOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("EmissionRate", &ParticleSystem::EmissionRate)
        .Field("Burst", &ParticleSystem::Burst)
        .Field("Lifetime", &ParticleSystem::Lifetime)
        .Field("Speed", &ParticleSystem::Speed)
        .Field("SpreadAngle", &ParticleSystem::SpreadAngle)
        .Field("StartSize", &ParticleSystem::StartSize)
        .Field("EndSize", &ParticleSystem::EndSize)
        .Field("StartColor", &ParticleSystem::StartColor)
        .Field("EndColor", &ParticleSystem::EndColor)
        .Field("Gravity", &ParticleSystem::Gravity)
        .Field("MaxParticles", &ParticleSystem::MaxParticles)
        .Field("Mesh", &ParticleSystem::Mesh)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("StopEmitting", &ParticleSystem::StopEmitting)
        .Operation("Clear", &ParticleSystem::Clear);
}

}  // namespace halvorn
