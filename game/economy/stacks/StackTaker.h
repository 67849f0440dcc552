#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class PickupArea;
class StackArea;

// Asks the pickup area it stands in for one item per run, into its own stack. The area is found on the
// object whose collider enters this taker's trigger. A taker that is full when it enters, or fills up,
// stays idle until it enters again: unlike a giver it never looks again by itself.
class StackTaker : public ProcessCore {
public:
    Ref<StackArea> StackController;

    static void Reflect(TypeBuilder<StackTaker>& builder);

    void StartTaking();
    // Forgets the area and ends the run where it is.
    void StopTaking();
    PickupArea* CurrentArea() const { return _currentArea.Get(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

protected:
    // After each item that joined the stack.
    virtual void OnItemTaken() {}

    void OnProcessStart(std::function<void()> onPreparationCompleted) override;
    void OnProcess() override {}
    void OnProcessEnd() override;

private:
    Ref<PickupArea> _currentArea;
};

}  // namespace halvorn
