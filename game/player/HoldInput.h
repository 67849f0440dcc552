#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Reports the primary pointer's press, hold and release, anywhere on the screen (interface widgets
// included), while detection is on. Off until someone switches it on.
class HoldInput : public Component {
public:
    Event<> OnHoldStart;
    Event<> OnHold;
    Event<> OnHoldEnd;

    static void Reflect(TypeBuilder<HoldInput>& builder);

    // Switching off calls OnHoldEnd, so that whoever reacts to a hold always sees it end.
    void SetDetectionActive(bool active);
    bool IsDetectionActive() const { return _isActive; }

    void OnUpdate() override;

private:
    bool _isActive = false;
};

}  // namespace halvorn
