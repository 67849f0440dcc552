#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class DeliveryArea;
class StackArea;

// Hands one item per run from its own stack to the delivery area it stands in. The area is found on
// the object whose collider enters this giver's trigger. While the area has no room the giver keeps its
// item and looks again every RETRY_INTERVAL seconds; once its own stack is empty it stops until it
// enters an area again.
class StackGiver : public ProcessCore {
public:
    static constexpr float RETRY_INTERVAL = 0.25f;

    Ref<StackArea> StackController;

    static void Reflect(TypeBuilder<StackGiver>& builder);

    void StartGiving();
    // Forgets the area and ends the run where it is.
    void StopGiving();
    DeliveryArea* CurrentArea() const { return _currentArea.Get(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The area on the entering object that this giver serves, or nullptr.
    virtual DeliveryArea* FindArea(const GameObject& object) const;
    // After each item that left for the area.
    virtual void OnItemGiven() {}

    void OnProcessStart(std::function<void()> onPreparationCompleted) override;
    void OnProcess() override {}
    void OnProcessEnd() override;

private:
    void RetryLater();

    Ref<DeliveryArea> _currentArea;
    TweenHandle _retry;
};

}  // namespace halvorn
