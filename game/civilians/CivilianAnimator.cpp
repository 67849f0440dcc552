/*
 * Turns a civilian's actions into animator flags, and shows or hides the props that belong to
 * them. The flags go through SetBool, which uses the handle cached in OnCreate and does nothing
 * without an Animator; the sign, the pickaxe and the IK are checked separately and still switch.
 */
#include "game/civilians/CivilianAnimator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/agents/IKManagement.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void CivilianAnimator::Reflect(TypeBuilder<CivilianAnimator>& builder) {
    builder.Field("Pickaxe", &CivilianAnimator::Pickaxe)
        .Field("HelpCanvas", &CivilianAnimator::HelpCanvas)
        .Field("IKController", &CivilianAnimator::IKController)
        .Operation("HitMine", &CivilianAnimator::HitMine);
}

void CivilianAnimator::OnCreate() {
    if (auto* animator = GetComponent<Animator>()) _animator = animator->Handle<Animator>();
}

void CivilianAnimator::SetBool(int32_t id, bool value) {
    if (Animator* animator = _animator.Get()) animator->SetBool(id, value);
}

void CivilianAnimator::SetActiveFearAnimation(bool active) {
    SetBool(IS_FEAR, active);
    if (GameObject* sign = HelpCanvas.Get()) sign->SetActive(active);
}

// The comparison is exact, so callers have to pass 1.0 itself: 0.999 already clears the flag.
void CivilianAnimator::SetMovementAnimation(float normSpeed) {
    SetBool(IS_RUNNING, normSpeed == 1.0f);
}

void CivilianAnimator::SetGatheringAnimation(bool active) {
    SetBool(IS_GATHERING, active);
}

// Flag and pickaxe change together, so the tool is hidden as soon as mining stops.
void CivilianAnimator::SetMiningAnimation(bool active) {
    SetBool(IS_MINING, active);
    if (GameObject* pickaxe = Pickaxe.Get()) pickaxe->SetActive(active);
}

void CivilianAnimator::SetActiveIK(bool active) {
    if (IKManagement* ik = IKController.Get()) ik->SetIkActive(active);
}

void CivilianAnimator::HitMine() {
    AudioManager::Play(SoundId::Mining, GetTransform());
}

}  // namespace halvorn
