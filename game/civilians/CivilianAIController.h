#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/LiveListed.h"
#include "engine/tween/Tween.h"
#include "game/agents/StateManager.h"
#include "game/civilians/CivilianStates.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class CivilianAnimator;
class CivilianBrain;
class CivilianData;
class CivilianGemStackArea;
class Collider;
class IntRef;
class Seeker;

// A civilian's state machine. It builds its brain and its eight states on its first frame and finishes
// starting up a tenth of a second (real time) later; what others want of it before then waits for
// OnInit. A civilian the pool hands out again is already initialised and acts at once.
class CivilianAIController : public StateManager, public LiveListed<CivilianAIController> {
public:
    static constexpr float INIT_DELAY = 0.1f;

    Event<> OnInit;
    Ref<CivilianAnimator> Animator;
    Ref<CivilianGemStackArea> GemStackArea;
    Ref<Seeker> AISeeker;
    CivilianData* ConfigData = nullptr;
    IntRef* BaseLevel = nullptr;
    // Starts as a captive, active, once initialised (after every OnInit subscriber).
    bool FearOnAwake = false;
    Ref<Collider> CollectCollider;

    static void Reflect(TypeBuilder<CivilianAIController>& builder);

    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<CivilianBrain>& Brain() const { return _brain; }
    bool IsInitialized() const { return _isInitialized; }

    // At once when initialised, else once, when initialisation completes.
    void WhenInitialized(std::function<void()> action);
    void SetStartState(CivilianStates state);
    void SetFreedom();
    void DebugChangeState(CivilianStates state);

protected:
    void Init() override;

private:
    void CompleteInit();
    void SetGeneralStates();

    std::shared_ptr<CivilianBrain> _brain;
    TweenHandle _initCall;
    bool _isInitialized = false;
};

}  // namespace halvorn
