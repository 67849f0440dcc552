/*
 * Turns what the animator plays and how far the character moved since the last late update into
 * one rotation offset per part. Parts and their rest rotations are looked up once at start, and
 * each pose is written as rest times offset, so nothing accumulates from frame to frame. Only the
 * last position and the step phase carry over between updates. Arms are bent towards the hand
 * goals last, on top of the finished pose.
 */
#include "engine/render/CharacterPose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

bool Contains(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

// Searches depth first: a child's whole subtree is searched before its next sibling, and the first
// match wins. The starting node itself is not compared.
Transform* FindBelow(Transform& node, std::string_view name) {
    for (Transform* child : node.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// A negative angle brings a hanging limb forward and tips an upright part backwards.
Quaternion Pitch(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Right());
}

// The fraction of the current clip played, 0..1 for a one-shot, wrapping for a loop.
float ClipProgress(const Animator& animator) {
    // A time of 2.25 gives 0.25, but exactly 1.0 gives 0, which is why OnLateUpdate treats a
    // finished death separately.
    const float time = animator.NormalizedTime();
    return time - std::floor(time);
}

}  // namespace

// The groups are tested in order and the first hit decides: "AimAttack" holds words of two groups
// and becomes Swing. The words must be lower case, since the name is lowered before the search.
CharacterPose::Action CharacterPose::ActionOf(std::string_view stateName) {
    std::string name(stateName);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (Contains(name, {"death", "die", "dead"})) return Action::Death;
    if (Contains(name, {"takehit", "gethit", "hurt", "damage"})) return Action::Hit;
    if (Contains(name, {"swing", "katana", "melee", "attack", "slash", "punch"})) return Action::Swing;
    if (Contains(name, {"shoot", "aim", "minigun", "throw", "fire", "ranged"})) return Action::Aim;
    return Action::Move;
}

void CharacterPose::OnStart() {
    FindParts();
    // Without this the first update would measure its movement from the default position, not from
    // where the character starts.
    _lastPosition = GetTransform().Position();
}

void CharacterPose::FindParts() {
    // The order must match PartIndex, because the loop index is used for both.
    const std::string* names[PART_COUNT] = {&Model, &Body, &Head, &LeftArm, &RightArm, &LeftLeg, &RightLeg};
    for (int i = 0; i < PART_COUNT; ++i) {
        Transform* node = FindBelow(GetTransform(), *names[i]);
        // The rest rotation is read here, so this has to run before anything is posed. A part that
        // is not found gets an empty Ref, which Pose and ReachFor skip.
        _parts[i] = node ? Part{node->GetGameObject().Handle(), node->LocalRotation()} : Part{};
    }
    Animator* animator = GetGameObject().GetComponentInParent<Animator>();
    if (!animator) animator = GetGameObject().GetComponentInChildren<Animator>();
    _animator = animator ? animator->Handle<Animator>() : Ref<Animator>();
}

void CharacterPose::Pose(PartIndex index, Quaternion offset) {
    if (GameObject* node = _parts[index].Node.Get())
        node->GetTransform().SetLocalRotation(_parts[index].Rest * offset);
}

// Turns the arm so that its local down axis points at the goal, starting from the rotation Pose
// has just set. A weight of 0.5 stops halfway. Only the rotation changes, so the hand may end
// short of the goal or beyond it.
void CharacterPose::ReachFor(PartIndex arm, const Animator& animator, int hand) {
    const HandIkGoal& goal = animator.IkGoal(hand == 0 ? IkHand::Left : IkHand::Right);
    GameObject* node = _parts[arm].Node.Get();
    if (!node || goal.Weight <= 0.0f) return;
    Transform& transform = node->GetTransform();
    const Quaternion current = transform.Rotation();
    const Vector3 toGoal = (goal.Position - transform.Position()).Normalized();
    // A goal right at the shoulder gives no direction to turn to.
    if (toGoal.SqrLength() == 0.0f) return;
    const Quaternion reach = Quaternion::FromToRotation(current * Vector3::Down(), toGoal) * current;
    transform.SetRotation(Quaternion::Slerp(current, reach, goal.Weight));
}

void CharacterPose::OnLateUpdate() {
    Animator* animator = _animator.Get();
    if (!animator || !animator->IsActiveAndEnabled()) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    const Vector3 position = GetTransform().Position();
    Vector3 moved = position - _lastPosition;
    // Falling or rising must not count as steps.
    moved.y = 0.0f;
    _lastPosition = position;
    const float speed = dt > 0.0f ? moved.Length() / dt : 0.0f;

    _action = ActionOf(animator->CurrentStateName());
    // Only Move falls back to Idle; an aim or a swing keeps its pose while the character stands
    // still.
    if (_action == Action::Move && speed < 0.05f) _action = Action::Idle;
    const float progress = ClipProgress(*animator);

    // Steps follow the ground covered, so feet do not skate at any speed.
    _phase = std::fmod(_phase + moved.Length() / Mathf::Max(StrideLength, 0.01f) * 2.0f * Mathf::PI,
                       2.0f * Mathf::PI);
    // With the defaults, 0.3 of ground is a quarter cycle, where the sine peaks. At speed 1 the
    // swing is then 17.5 degrees, and from speed 2 on the full 35.
    const float stride = std::sin(_phase) * StrideDegrees * Mathf::Clamp01(speed / 2.0f);

    Quaternion model = Quaternion::Identity();
    Quaternion body = Quaternion::Identity();
    Quaternion head = Quaternion::Identity();
    // Each arm swings with the opposite leg. The actions below replace only what they need, so the
    // legs keep striding in all of them.
    Quaternion leftArm = Pitch(stride);
    Quaternion rightArm = Pitch(-stride);
    const Quaternion leftLeg = Pitch(-stride);
    const Quaternion rightLeg = Pitch(stride);
    switch (_action) {
        case Action::Idle:
        case Action::Move:
            break;
        case Action::Aim:
            leftArm = Pitch(-80.0f) * Quaternion::AngleAxis(-20.0f, Vector3::Forward());
            rightArm = Pitch(-90.0f);
            break;
        case Action::Swing:
            // Halfway through the clip the arm is at -70 degrees and the body faces straight
            // ahead.
            rightArm = Pitch(Mathf::Lerp(-160.0f, 20.0f, progress));
            body = Quaternion::AngleAxis(Mathf::Lerp(-30.0f, 30.0f, progress), Vector3::Up());
            break;
        case Action::Hit:
            // The jerk is strongest at the start of the clip and eases back to rest by its end.
            body = Pitch(-15.0f * (1.0f - progress));
            head = Pitch(-10.0f * (1.0f - progress));
            break;
        case Action::Death:
            // Falls backwards over the first third of the clip and stays down.
            model = Pitch(-90.0f * Mathf::Clamp01(progress * 3.0f));
            break;
    }
    // Progress wraps to 0 when the clip ends, which would stand the body up again; from there on
    // it is held flat.
    if (_action == Action::Death && animator->NormalizedTime() >= 1.0f) model = Pitch(-90.0f);
    Pose(MODEL, model);
    Pose(BODY, body);
    Pose(HEAD, head);
    Pose(LEFT_ARM, leftArm);
    Pose(RIGHT_ARM, rightArm);
    Pose(LEFT_LEG, leftLeg);
    Pose(RIGHT_LEG, rightLeg);
    // Reaching works in world space, so the model, the body and the arm itself must be posed
    // first.
    ReachFor(LEFT_ARM, *animator, 0);
    ReachFor(RIGHT_ARM, *animator, 1);
}

void CharacterPose::Reflect(TypeBuilder<CharacterPose>& builder) {
    builder.Field("Model", &CharacterPose::Model)
        .Field("Body", &CharacterPose::Body)
        .Field("Head", &CharacterPose::Head)
        .Field("LeftArm", &CharacterPose::LeftArm)
        .Field("RightArm", &CharacterPose::RightArm)
        .Field("LeftLeg", &CharacterPose::LeftLeg)
        .Field("RightLeg", &CharacterPose::RightLeg)
        .Field("StrideDegrees", &CharacterPose::StrideDegrees)
        .Field("StrideLength", &CharacterPose::StrideLength);
}

}  // namespace halvorn
