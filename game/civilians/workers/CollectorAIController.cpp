/*
 * Assembles the money worker. Init gathers its components and reflected settings into one
 * reference block, builds the brain from it, registers the states and enters Idle. Each state
 * pairs its own action with a movement action, and all of them work on the same brain, so the
 * brain has to exist before the states are made.
 */
#include "game/civilians/workers/CollectorAIController.h"

#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/agents/State.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CollectorBrain.h"
#include "game/civilians/workers/CollectorStates.h"
#include "game/civilians/workers/CollectorWorkerMoneyStackToInventory.h"
#include "game/civilians/workers/WorkerAnimationController.h"
#include "game/civilians/workers/actions/CollectorActions.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/ResourceSo.h"

namespace halvorn {

// The settings are copied once: a later change to Radius or another field of this component does
// not reach the brain by itself.
void CollectorAIController::Init() {
    auto* body = GetComponent<Rigidbody>();
    auto* seeker = GetComponent<Seeker>();
    CollectorBrain::CollectorAIReference refs(*this, GetTransform(), body);
    // Without a Seeker the handle stays empty, and the brain's RequestPath then returns without
    // asking for a path.
    refs.AISeeker = seeker != nullptr ? seeker->Handle<Seeker>() : Ref<Seeker>();
    refs.ResourceStackArea = ResourceStackArea;
    refs.Animator = AnimatorController;
    refs.SpeedUpgradable = SpeedUpgradable;
    refs.BasePos = ReturnToBasePos;
    refs.ResourceData = ResourceData;
    refs.CollectibleResourceLayer = CollectibleResourceLayer;
    refs.Radius = Radius;
    refs.StackToInventory = StackToInventory;
    // The brain has to be owned by a shared_ptr, because its deferred calls hold it through
    // weak_from_this.
    _brain = std::make_shared<CollectorBrain>(std::move(refs));
    SetGeneralStates();
    ChangeState(CollectorStates::Idle);
}

void CollectorAIController::SetGeneralStates() {
    using namespace CollectorActions;
    // Makes a new movement action for each state; they share the path cached in the brain.
    auto movement = [this] { return std::make_shared<Movement>(_brain); };
    RegisterState(CollectorStates::Idle, State({Make<Idle>(_brain), movement()}));
    RegisterState(CollectorStates::GatherResources, State({Make<GatherResource>(_brain), movement()}));
    RegisterState(CollectorStates::UnloadResources, State({Make<UnloadResource>(_brain), movement()}));
}

void CollectorAIController::OnEnable() {
    // There is no brain until Init has run; an enable before that is skipped, and Init enters Idle
    // itself.
    if (_brain) ChangeState(CollectorStates::Idle);
}

void CollectorAIController::Reflect(TypeBuilder<CollectorAIController>& builder) {
    builder.Base<StateManager>()
        .Field("AnimatorController", &CollectorAIController::AnimatorController)
        .Field("SpeedUpgradable", &CollectorAIController::SpeedUpgradable)
        .Field("ResourceStackArea", &CollectorAIController::ResourceStackArea)
        .Field("ReturnToBasePos", &CollectorAIController::ReturnToBasePos)
        .Field("ResourceData", &CollectorAIController::ResourceData)
        .Field("CollectibleResourceLayer", &CollectorAIController::CollectibleResourceLayer)
        .Field("Radius", &CollectorAIController::Radius)
        .Field("StackToInventory", &CollectorAIController::StackToInventory);
}

}  // namespace halvorn
