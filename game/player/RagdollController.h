#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Animator;
class Collider;

// Switches a humanoid between its animation and loose physics. The parts' bodies and colliders are
// set up once in the character's content; at run time only their flags change: kinematic and
// collider-less while animated, simulated with their colliders while ragdolled, and the character's
// own movement collider the other way round.
class RagdollController : public Component {
public:
    enum class BoneName : int32_t {
        Hips = 0,
        LeftUpperLeg = 1,
        LeftLowerLeg = 2,
        RightUpperLeg = 3,
        RightLowerLeg = 4,
        LeftUpperArm = 5,
        LeftLowerArm = 6,
        RightUpperArm = 7,
        RightLowerArm = 8,
        Chest = 9,
        Head = 10,
        LeftFoot = 11,
        RightFoot = 12,
        LeftHand = 13,
        RightHand = 14,
    };

    struct Part {
        Ref<Rigidbody> Body;
        Ref<Collider> PartCollider;
        BoneName Bone = BoneName::Hips;

        static void Reflect(TypeBuilder<Part>& builder);
    };

    bool IsRagdolled = false;
    bool HaveMainCollider = false;
    Ref<Collider> MainCollider;
    std::vector<Part> Parts;
    bool ActiveRagdollOnAwake = false;
    ResponseList OnCharacterRagdolled;

    static void Reflect(TypeBuilder<RagdollController>& builder);

    void OnCreate() override;

    void SetRagdoll(bool activate);
    void SetCollidersActive(bool activate);
    // Every part on that bone.
    void AddForce(BoneName bone, Vector3 force, ForceMode mode);

private:
    Ref<Animator> _animator;
    Ref<Rigidbody> _mainBody;
};

}  // namespace halvorn
