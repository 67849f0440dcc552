#pragma once

#include "engine/events/Event.h"
#include "game/economy/stacks/StackTaker.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The worker's taker. A taker never looks again by itself, so a worker whose path ended inside the
// table's trigger, entered while its stack was not yet interactable, would stand there for good; this one
// starts taking when its stack turns interactable while it stands idle in a pickup area.
class CarryWorkerStackTaker : public StackTaker {
public:
    static void Reflect(TypeBuilder<CarryWorkerStackTaker>& builder);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStackBecameInteractable();

    SubscriptionToken _interactable;
};

}  // namespace halvorn
