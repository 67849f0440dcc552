#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GemDeliveryArea;
class IntRef;
class InventoryElement;

// Pulls gems from the gem pile the player stands in straight into the gem inventory, one per run and
// each run GEM_SPEED_UP times the one before, starting again from the editor's duration at every visit.
// It keeps polling for as long as the player stays, so gems added to the pile meanwhile are taken too.
class PlayerGemStackTaker : public ProcessCore {
public:
    static constexpr float GEM_SPEED_UP = 0.9f;

    Ref<InventoryElement> InventoryController;
    IntRef* CurrentBaseIndex = nullptr;

    static void Reflect(TypeBuilder<PlayerGemStackTaker>& builder);

    // Forgets the pile and ends the run where it is.
    void StopTaking();
    GemDeliveryArea* CurrentArea() const { return _currentArea.Get(); }

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

protected:
    void OnProcessStart(std::function<void()> onPreparationCompleted) override;
    void OnProcess() override {}
    void OnProcessEnd() override;

private:
    void TakeOneGem(GemDeliveryArea& area);

    Ref<GemDeliveryArea> _currentArea;
    float _defaultProcessingDuration = 0.0f;
};

}  // namespace halvorn
