#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Animator;

// Poses a character built from parts (child objects with their own renderers) from what its Animator
// plays, enough to read what happens: legs and arms swing with the speed the character moves at, arms
// come up to aim or shoot, the right arm swings for melee, the body jerks back on a hit and falls over
// on death. Hands reach for the animator's hand goals by their weight. It runs in the late update,
// after the game has moved and set the animator, headless as on screen, so the pose never differs
// between the two. It poses nothing while the animator is off (a ragdoll owns the parts then).
//
// Parts are found below this object by name; missing ones are simply not posed. Arms and legs hang
// down (their local -y) from their node's origin at the shoulder or hip.
class CharacterPose : public Component {
public:
    std::string Model = "Model";  // the node that holds every part: turned as a whole on death
    std::string Body = "Body";
    std::string Head = "Head";
    std::string LeftArm = "LeftArm";
    std::string RightArm = "RightArm";
    std::string LeftLeg = "LeftLeg";
    std::string RightLeg = "RightLeg";
    float StrideDegrees = 35.0f;
    float StrideLength = 1.2f;  // metres per full step cycle

    enum class Action { Idle, Move, Aim, Swing, Hit, Death };
    // What a state of that name looks like ("KatanaSwing" swings, "Death" falls, "Shoot" aims).
    static Action ActionOf(std::string_view stateName);
    Action CurrentAction() const { return _action; }

    void OnStart() override;
    void OnLateUpdate() override;

    static void Reflect(TypeBuilder<CharacterPose>& builder);

private:
    enum PartIndex { MODEL, BODY, HEAD, LEFT_ARM, RIGHT_ARM, LEFT_LEG, RIGHT_LEG, PART_COUNT };
    struct Part {
        Ref<GameObject> Node;
        Quaternion Rest = Quaternion::Identity();
    };
    void FindParts();
    void Pose(PartIndex index, Quaternion offset);
    void ReachFor(PartIndex arm, const Animator& animator, int hand);

    std::array<Part, PART_COUNT> _parts{};
    Ref<Animator> _animator;
    Vector3 _lastPosition;
    float _phase = 0.0f;
    Action _action = Action::Idle;
};

}  // namespace halvorn
