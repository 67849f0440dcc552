#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class HealthBase;

// The barrier arm of a base's gate: it rises while the player or the money worker stands in the gate's
// trigger and comes down once the last of them has left. Someone who dies in the gate no longer holds it
// up, but the arm stays raised until the next one leaves.
class GateController : public Component {
public:
    static constexpr Vector3 DEFAULT_RAISE_ROTATION{0.0f, 0.0f, -85.0f};

    Ref<Transform> Stick;
    Vector3 RaiseRotation = DEFAULT_RAISE_ROTATION;
    float RaiseDuration = 1.0f;

    static void Reflect(TypeBuilder<GateController>& builder);

    // Forgets everyone who holds the arm up except the workers, then lowers it if nobody is left.
    void ClearGateData();
    // Raises the arm for good: the trigger is ignored from now on.
    void RaiseIndefinetly();

    bool IsStickRaised() const { return _isStickRaised; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

private:
    void RaiseStick();
    void LowerStick();
    void ForgetTheDead();

    std::vector<Ref<HealthBase>> _insideHumanoids;
    std::vector<Ref<GameObject>> _insideObjects;
    bool _isStickRaised = false;
    TweenHandle _tween;
    bool _isActive = true;
};

}  // namespace halvorn
