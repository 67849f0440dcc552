/*
 * Sets up a carry worker as a state machine with three states: waiting, gathering and unloading.
 * Init collects the worker's components and inspector references into one brain, which every
 * action receives, so a path or target set by one is seen by the others. Each state pairs its own
 * task with a movement action that does the walking.
 */
#include "game/civilians/workers/CarryWorkerAI.h"

#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/agents/State.h"
#include "game/civilians/workers/CarryWorkerBrain.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStates.h"
#include "game/civilians/workers/WorkerAnimationController.h"
#include "game/civilians/workers/actions/CarryWorkerCollectResource.h"
#include "game/civilians/workers/actions/CarryWorkerMovement.h"
#include "game/civilians/workers/actions/CarryWorkerUnloadResource.h"
#include "game/civilians/workers/actions/CarryWorkerWaitWork.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

void CarryWorkerAI::Init() {
    auto* body = GetComponent<Rigidbody>();
    auto* seeker = GetComponent<Seeker>();
    CarryWorkerBrain::CarryAIReferences refs(*this, GetTransform(), body);
    // A worker without a Seeker gets an empty reference here instead of failing in Init.
    refs.AISeeker = seeker != nullptr ? seeker->Handle<Seeker>() : Ref<Seeker>();
    refs.Animator = AnimatorController;
    refs.SpeedUpgradable = SpeedUpgradable;
    refs.ResourceStackArea = ResourceStackArea;
    // Must exist before SetGeneralStates, as the actions take their copy of the pointer when they
    // are built.
    _brain = std::make_shared<CarryWorkerBrain>(std::move(refs));
    SetGeneralStates();
    ChangeState(CarryWorkerStates::WaitForWork);
}

void CarryWorkerAI::SetGeneralStates() {
    // Builds a separate movement action for each state; what they share is the path in the brain.
    auto movement = [this] { return std::make_shared<CarryWorkerMovement>(_brain); };
    RegisterState(CarryWorkerStates::WaitForWork, State({CarryWorkerWaitWork::Make(_brain), movement()}));
    RegisterState(CarryWorkerStates::GatherResource,
                  State({std::make_shared<CarryWorkerCollectResource>(_brain), movement()}));
    RegisterState(CarryWorkerStates::UnloadResource,
                  State({std::make_shared<CarryWorkerUnloadResource>(_brain), movement()}));
}

void CarryWorkerAI::OnEnable() {
    // No brain means Init has not run yet, and Init enters the waiting state itself once the
    // states are registered.
    if (_brain) ChangeState(CarryWorkerStates::WaitForWork);
}

void CarryWorkerAI::Reflect(TypeBuilder<CarryWorkerAI>& builder) {
    builder.Base<StateManager>()
        .Field("AnimatorController", &CarryWorkerAI::AnimatorController)
        .Field("ResourceStackArea", &CarryWorkerAI::ResourceStackArea)
        .Field("SpeedUpgradable", &CarryWorkerAI::SpeedUpgradable);
}

}  // namespace halvorn
