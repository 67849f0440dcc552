#pragma once

#include <string>

#include "engine/events/Event.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class CivilianAIController;
class IntRef;

// Takes the player's followers off the trail one per run while the player stands in the drop area, and
// hands each to whoever listens (a mining area, a tent's waiting area) until they have no room.
class CivilianDropProcess : public ProcessCore {
public:
    Event<CivilianAIController&> OnDroppedCivilian;
    bool HaveCapacity = true;
    // Report each drop to the analytics service.
    bool QuarrowEvent = false;
    IntRef* CurrentBaseIndex = nullptr;
    std::string EventString;

    static void Reflect(TypeBuilder<CivilianDropProcess>& builder);

    void StartDropping();
    // The player left: the run in progress is dropped and the trail closes up.
    void StopDropping();
    bool CanDropCivilian() const;

protected:
    void OnProcessStart(std::function<void()> onPreparationCompleted) override { onPreparationCompleted(); }
    void OnProcess() override {}
    void OnProcessEnd() override;
};

}  // namespace halvorn
