#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Transform;

// Keeps the target of the weapon on its object. Every write of the target is announced, also when it
// does not change: listeners count on hearing each search's answer.
class WeaponTargetSelector : public Component {
public:
    Event<> OnCurrentTargetChanged;

    static void Reflect(TypeBuilder<WeaponTargetSelector>& builder);

    Transform* CurrentTarget() const { return _currentTarget.Get(); }
    void SetTarget(Transform* target);
    // Called by the weapon every frame with its range.
    virtual void UpdateCurrentTarget(float range) = 0;

    void OnDisable() override;

protected:
    // The searches run on odd frames only: a weapon searches at most every second frame.
    bool IsSearchFrame() const;

private:
    Ref<Transform> _currentTarget;
};

}  // namespace halvorn
