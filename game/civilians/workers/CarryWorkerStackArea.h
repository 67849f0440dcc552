#pragma once

#include "engine/events/Event.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The load on a worker's back. Its giver and taker, and anything that adds to it, act only while
// CanInteractAreas holds: a carry worker switches it on for the last leg of each path, so the boxes and
// the table it merely passes on the way are left alone.
class CarryWorkerStackArea : public StackArea {
public:
    bool CanInteractAreas = true;
    // Each time CanInteractAreas turns from false to true.
    Event<> OnBecameInteractable;

    static void Reflect(TypeBuilder<CarryWorkerStackArea>& builder);

    bool CanInteract() const override { return CanInteractAreas; }
    void SetCanInteractAreas(bool canInteract);
};

}  // namespace halvorn
