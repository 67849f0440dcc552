#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ParticleSystem;

enum class StopType { ParticleStop, TimeAfterSpawn };

// Sends a pooled effect back to the pool once it is done: when its particle system reports that it
// stopped, or a fixed time of real seconds after each spawn.
class ParticleDespawner : public Component {
public:
    StopType DespawnOn = StopType::ParticleStop;
    float Time = 1.0f;  // seconds, for TimeAfterSpawn

    static void Reflect(TypeBuilder<ParticleDespawner>& builder);

    // Whether the effect can report its stop (it has a particle system to listen to).
    bool IsStopActionSetToCallback() const { return _ps.Get() != nullptr; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnParticleStopped();

    Ref<ParticleSystem> _ps;
    bool _listening = false;
};

}  // namespace halvorn
