/*
 * Checks how a character's parts are posed from its animator's state, its movement and its hand
 * goals. One test maps state names to actions directly, while the others build a walker, change
 * the animator or move the root, run frames and read the rotations of the parts. Directions are
 * judged by turning a unit vector with a part's rotation, so straight down means a limb hangs at
 * rest.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AssetDatabase.h"
#include "engine/render/CharacterPose.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using Action = CharacterPose::Action;

TEST(CharacterPoseActions, StateNamesReadAsWhatTheyShow) {
    // "Hit" in a name does not settle the action by itself: MeleeHit is a swing, while TakeHit is
    // being hit.
    const std::pair<const char*, Action> cases[] = {
        {"Locomotion", Action::Move},   {"Walk", Action::Move},    {"KatanaSwing", Action::Swing},
        {"MeleeHit", Action::Swing},    {"Shoot", Action::Aim},    {"MinigunShooting", Action::Aim},
        {"ShurikenThrow", Action::Aim}, {"TakeHit", Action::Hit},  {"Death", Action::Death},
        {"DeathIndex2", Action::Death}, {"IsDead", Action::Death},
    };
    for (const auto& [name, action] : cases) EXPECT_EQ(CharacterPose::ActionOf(name), action) << name;
}

// A character made of parts the way content builds one: root with the animator, a model node holding
// the body, and arms and legs hanging from it.
class CharacterPoseTest : public testing::WorldTest {
protected:
    void SetUp() override {
        AnimatorController* controller = world.Assets().Create<AnimatorController>("anim/Walker");
        controller->Parameters = {{"Die", AnimatorParameterType::Trigger, {}}};
        controller->States = {{"Walk", 1.0f, true, 1.0f, {}}, {"Death", 0.6f, false, 1.0f, {}}};
        // The "*" source lets the Die trigger reach Death from the Walk state the character is in.
        controller->Transitions = {{"*", "Death", {{"Die", AnimatorConditionMode::If, 0.0f}}, -1.0f}};
        GameObject& root = Make("Walker");
        animator = &root.AddComponent<Animator>();
        animator->SetController(controller);
        pose = &root.AddComponent<CharacterPose>();
        model = &Make("Model", root).GetTransform();
        // The tests find the parts by these names, directly under the model.
        for (const char* part : {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"})
            Make(part, &model->GetGameObject().GetTransform());
        rightArm = model->Find("RightArm");
        rightArm->SetLocalPosition({0.3f, 1.4f, 0});
        Frames(1);
    }
    // The result of Find is not checked, so the name must be one of the parts made in SetUp.
    Transform& Part(const char* name) { return *model->Find(name); }
    // Gives 0 for a leg hanging straight down, with the sign telling forward from back. The 0.3
    // used below is a swing of about 17 degrees.
    float LegSwing(const char* name) { return (Part(name).Rotation() * Vector3::Down()).z; }

    Animator* animator = nullptr;
    CharacterPose* pose = nullptr;
    Transform* model = nullptr;
    Transform* rightArm = nullptr;
};

TEST_F(CharacterPoseTest, LegsSwingAgainstEachOtherOnlyWhileMoving) {
    Frames(5);
    // The animator is in Walk, which reads as Move by name, yet a character that stays in place
    // must count as idle.
    EXPECT_EQ(pose->CurrentAction(), Action::Idle);
    EXPECT_NEAR(LegSwing("LeftLeg"), 0.0f, 1e-5f);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        animator->GetTransform().Translate({0, 0, 0.1f});
        Frames(1);
        EXPECT_NEAR(LegSwing("LeftLeg"), -LegSwing("RightLeg"), 1e-4f);
        // The swing passes through zero, so the largest value over all 30 frames is kept rather
        // than one sample.
        largest = std::max(largest, std::abs(LegSwing("LeftLeg")));
    }
    EXPECT_EQ(pose->CurrentAction(), Action::Move);
    EXPECT_GT(largest, 0.3f);
}

TEST_F(CharacterPoseTest, DeathLaysTheModelDownAndKeepsItThere) {
    animator->SetTrigger("Die");
    Frames(60);
    EXPECT_EQ(pose->CurrentAction(), Action::Death);
    // The model's up axis has a y of 1 when it stands and 0 when it lies flat.
    EXPECT_NEAR(std::abs((model->Rotation() * Vector3::Up()).y), 0.0f, 1e-3f) << "lying flat";
}

TEST_F(CharacterPoseTest, AHandGoalTurnsTheArmTowardItByItsWeight) {
    // The goal is one unit along z from the arm itself, so at full weight the arm's down direction
    // must turn from (0, -1, 0) to (0, 0, 1).
    const Vector3 goal = rightArm->Position() + Vector3{0, 0, 1};
    animator->SetIkPosition(IkHand::Right, goal);
    animator->SetIkWeight(IkHand::Right, 1.0f);
    Frames(1);
    const Vector3 pointing = rightArm->Rotation() * Vector3::Down();
    EXPECT_NEAR(pointing.z, 1.0f, 1e-3f);
    // The goal stays set, so the weight alone must bring the arm back to hanging.
    animator->SetIkWeight(IkHand::Right, 0.0f);
    Frames(1);
    EXPECT_NEAR((rightArm->Rotation() * Vector3::Down()).y, -1.0f, 1e-3f);
}

TEST_F(CharacterPoseTest, ALimpAnimatorLeavesThePartsAlone) {
    animator->SetEnabled(false);
    const Quaternion turned = Quaternion::Euler(30, 0, 0);
    Part("LeftLeg").SetLocalRotation(turned);
    // Moving the root would make the legs swing if the pose were still applied, so the 30 degree
    // turn lasts only if the parts are left alone.
    animator->GetTransform().Translate({0, 0, 1});
    Frames(3);
    EXPECT_LT(Quaternion::Angle(Part("LeftLeg").LocalRotation(), turned), 1e-3f);
}

}  // namespace
}  // namespace halvorn
