/*
 * Returns a pooled effect by one of two routes, chosen from DespawnOn at each enable: a timed
 * return booked with the pool, or a subscription to the particle system's stop event. _listening
 * records that a subscription was made, so OnDisable removes only what OnEnable added.
 */
#include "game/presentation/effects/ParticleDespawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void ParticleDespawner::Reflect(TypeBuilder<ParticleDespawner>& builder) {
    builder.Field("DespawnOn", &ParticleDespawner::DespawnOn).Field("Time", &ParticleDespawner::Time);
}

void ParticleDespawner::OnCreate() {
    if (auto* particles = GetGameObject().GetComponent<ParticleSystem>())
        _ps = particles->Handle<ParticleSystem>();
    // In this mode the stop event is the only trigger, so without a particle system this component
    // would never send the effect back.
    if (DespawnOn == StopType::ParticleStop && !_ps)
        EditorDebug::LogWarning("ParticleDespawner waits for a stop, but has no particle system",
                                &GetGameObject());
}

void ParticleDespawner::OnEnable() {
    if (DespawnOn == StopType::TimeAfterSpawn) {
        // The pool cancels this when the effect goes back earlier, so a late return never takes away a
        // later use of the same instance.
        GetWorld().Pool().ReturnAfter(GetGameObject(), Time, TweenClock::Real);
        return;
    }
    if (ParticleSystem* particles = _ps.Get()) {
        particles->OnStopped.Subscribe(this, &ParticleDespawner::OnParticleStopped);
        _listening = true;
    }
}

void ParticleDespawner::OnDisable() {
    if (!_listening) return;
    // The particle system may be gone by now, so it is looked up again; the flag is cleared either
    // way.
    if (ParticleSystem* particles = _ps.Get())
        particles->OnStopped.Unsubscribe(this, &ParticleDespawner::OnParticleStopped);
    _listening = false;
}

void ParticleDespawner::OnParticleStopped() {
    // An object the pool does not count as its own ignores the stop and stays as it is.
    if (GetWorld().Pool().IsPooled(GetGameObject())) GetWorld().Pool().Return(GetGameObject());
}

}  // namespace halvorn
