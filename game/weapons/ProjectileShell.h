#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Rigidbody;

// A spent cartridge case, kicked out to the right and up with a random spin. Each lives Lifetime give or
// take half a second, so a burst of cases does not vanish all at once.
class ProjectileShell : public Component {
public:
    static constexpr float LIFETIME_JITTER = 0.5f;
    static constexpr float SPIN = 720.0f;

    float Lifetime = 0.0f;

    static void Reflect(TypeBuilder<ProjectileShell>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<Rigidbody> _body;
    float _timeAlive = 0.0f;
};

}  // namespace halvorn
