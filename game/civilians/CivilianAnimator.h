#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class IKManagement;

// Drives the civilian's clips, its pickaxe and its help sign.
class CivilianAnimator : public Component {
public:
    static constexpr int32_t IS_FEAR = Animator::StringToHash("IsFearing");
    static constexpr int32_t IS_RUNNING = Animator::StringToHash("IsWalking");
    static constexpr int32_t IS_GATHERING = Animator::StringToHash("IsGathering");
    static constexpr int32_t IS_MINING = Animator::StringToHash("IsMining");

    Ref<GameObject> Pickaxe;
    Ref<GameObject> HelpCanvas;
    Ref<IKManagement> IKController;

    static void Reflect(TypeBuilder<CivilianAnimator>& builder);

    void OnCreate() override;

    void SetActiveFearAnimation(bool active);
    // Walking only at full speed; anything less is standing.
    void SetMovementAnimation(float normSpeed);
    void SetGatheringAnimation(bool active);
    void SetMiningAnimation(bool active);
    void SetActiveIK(bool active);
    // The mining clip's strike.
    void HitMine();

private:
    void SetBool(int32_t id, bool value);

    Ref<Animator> _animator;
};

}  // namespace halvorn
