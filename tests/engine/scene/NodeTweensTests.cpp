/*
 * Checks the tweens NodeTweens starts on a Transform: moves, jumps, rotations, scales, punches and
 * shakes. Most tests start a tween on the world's manager, advance it through Step and compare the
 * pose at chosen moments with values worked out by hand. Linear easing is set where a midway value
 * is checked, so that a fraction of the time is the same fraction of the way. The seed test drives
 * managers of its own, and the last test runs whole frames because it is about deactivating and
 * destroying the object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using NodeTweensTest = testing::WorldTest;

// The tweens are stepped directly, so timings here are exact and independent of the frame.
void Step(World& world, float seconds, int times = 1) {
    // Makes separate Advance calls instead of one long one, so a tween goes through the poses in
    // between.
    for (int i = 0; i < times; ++i) world.Tweens().Advance(seconds, seconds);
}

// Brings a yaw into the range above -180 up to and including 180, so leftward turns compare as
// negative numbers: 325 reads as -35, while 180 stays 180.
float SignedYaw(const Transform& node) {
    const float yaw = node.LocalEulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

TEST_F(NodeTweensTest, MovesEndExactlyOnTheirTargetWhateverTheEase) {
    // One row per kind of move: start launches the tween, read picks the world or local position,
    // and expected holds the whole final position, including the axes the tween must leave alone.
    struct Case {
        std::string name;
        std::function<TweenHandle(TweenManager&, Transform&)> start;
        std::function<Vector3(const Transform&)> read;
        Vector3 expected;
    };
    // These values have exact float representations, and each component differs from its target,
    // so an axis that was moved wrongly or not at all shows up in the exact comparison.
    const Vector3 from{1.5f, -2.25f, 3.125f};
    const auto inWorld = [](const Transform& t) { return t.Position(); };
    const auto inParent = [](const Transform& t) { return t.LocalPosition(); };
    const std::vector<Case> cases = {
        {"Move",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::Move(m, t, {0.1f, 7.3f, -0.7f}, 0.45f);
         },
         inWorld,
         {0.1f, 7.3f, -0.7f}},
        {"MoveX",
         [](TweenManager& m, Transform& t) { return NodeTweens::MoveX(m, t, 0.3f, 0.45f); },
         inWorld,
         {0.3f, from.y, from.z}},
        {"MoveY",
         [](TweenManager& m, Transform& t) { return NodeTweens::MoveY(m, t, -2.0f, 0.45f); },
         inWorld,
         {from.x, -2.0f, from.z}},
        {"MoveZ",
         [](TweenManager& m, Transform& t) { return NodeTweens::MoveZ(m, t, 9.9f, 0.45f); },
         inWorld,
         {from.x, from.y, 9.9f}},
        {"LocalMove",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::LocalMove(m, t, {0.7f, 0.1f, 0.3f}, 0.45f);
         },
         inParent,
         {0.7f, 0.1f, 0.3f}},
        {"LocalMoveY",
         [](TweenManager& m, Transform& t) { return NodeTweens::LocalMoveY(m, t, 0.0f, 0.45f); },
         inParent,
         {from.x, 0.0f, from.z}},
        {"Jump",
         [](TweenManager& m, Transform& t) {
             // The arc has to add nothing at the end, or y would miss 0.01.
             return NodeTweens::Jump(m, t, {4.0f, 0.01f, -6.0f}, 2, 1, 0.45f);
         },
         inWorld,
         {4.0f, 0.01f, -6.0f}},
    };
    for (const Case& row : cases) {
        GameObject& object = Make(row.name);
        object.GetTransform().SetPosition(from);
        // OutBack overshoots the target before settling, so the final pose cannot be right merely
        // because the motion approached it from one side.
        row.start(world.Tweens(), object.GetTransform()).SetEase(Ease::OutBack, 3.0f);
        // 0.2 of 0.45 seconds: the tween is under way.
        Step(world, 0.1f, 2);
        EXPECT_NE(row.read(object.GetTransform()), row.expected) << row.name << " is still on its way";
        // Brings the total to 0.5 seconds, past the end, so the last update has to stop at the
        // target. The comparison is exact: a rounding error left by interpolation would fail.
        Step(world, 0.1f, 3);
        EXPECT_EQ(row.read(object.GetTransform()), row.expected) << row.name;
    }
}

TEST_F(NodeTweensTest, AxisMovesLeaveTheOtherAxesToOtherTweens) {
    Transform& node = Make().GetTransform();
    NodeTweens::MoveX(world.Tweens(), node, 2.0f, 1.0f).SetEase(Ease::Linear);
    NodeTweens::MoveY(world.Tweens(), node, -4.0f, 0.5f).SetEase(Ease::Linear);
    // A quarter of the way for x, 2 * 0.25 = 0.5, and half of the way for y, -4 * 0.5 = -2.
    Step(world, 0.25f);
    EXPECT_NEAR(node.Position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(node.Position().y, -2.0f, 1e-5f);
    // The y tween ends at 0.5 seconds while the x tween writes on until 1.0. Were x to write the
    // whole position from its start values, y would not stay at -4.
    Step(world, 0.25f, 3);
    EXPECT_EQ(node.Position(), (Vector3{2.0f, -4.0f, 0.0f}));
}

TEST_F(NodeTweensTest, MoveUnderARotatedParentLandsOnTheWorldTarget) {
    GameObject& parent = Make("parent");
    // Offset, rotation and scale together make the child's local position differ from its world
    // position, so a tween that wrote the world target as a local one would miss.
    parent.GetTransform().SetLocalPosition({3, 0, 1});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Transform& child = Make("child", parent).GetTransform();
    NodeTweens::Move(world.Tweens(), child, {-1, 2, 5}, 0.3f);
    Step(world, 0.1f, 3);
    // Going through the parent's rotation and scale rounds, so this end is compared within a
    // tolerance.
    EXPECT_NEAR(Vector3::Distance(child.Position(), {-1, 2, 5}), 0.0f, 1e-5f);
}

TEST_F(NodeTweensTest, SpeedBasedAndRelativeMoves) {
    Transform& node = Make().GetTransform();
    node.SetPosition({1, 0, 0});
    // With SetSpeedBased the 7 is units per second, not seconds. From (1, 0, 0) to (4, 4, 0) is a
    // 3-4-5 triangle, so the duration is 5 / 7, about 0.71 seconds.
    TweenHandle move =
        NodeTweens::Move(world.Tweens(), node, {4, 4, 0}, 7.0f).SetSpeedBased().SetEase(Ease::Linear);
    Step(world, 0.1f);
    EXPECT_FLOAT_EQ(move.Duration(), 5.0f / 7.0f);
    Step(world, 1.0f);
    EXPECT_EQ(node.Position(), (Vector3{4, 4, 0}));
    // Relative makes -1 an offset from the current z of 0, and incremental loops go on from where
    // the last one ended: 0 to -1, then -1 to -2. A restarting loop would end at -1.
    NodeTweens::LocalMoveZ(world.Tweens(), node, -1.0f, 0.5f)
        .SetRelative()
        .SetLoops(2, LoopType::Incremental);
    Step(world, 0.5f, 2);
    EXPECT_NEAR(node.LocalPosition().z, -2.0f, 1e-6f);
}

// Here the angle itself is interpolated from start to end, so the sign and size of the difference
// decide the way taken, even past a full turn.
TEST_F(NodeTweensTest, AngleWiseRotationTravelsTheWayAsked) {
    struct Case {
        float startYaw;
        float endYaw;
        float quarter;  // signed yaw at a quarter of the time
        float half;
    };
    // In the last row the travel is -330 degrees: a quarter gives 30 - 82.5 = -52.5, and half
    // gives 30 - 165 = -135. The shortest way would have been only 30 degrees forward.
    for (const Case& row : std::vector<Case>{{0, -140, -35, -70},   // a door swinging open
                                             {-140, 0, -105, -70},  // and back the way it came
                                             {0, 400, 100, -160},   // beyond a full turn: 200 reads as -160
                                             {30, -300, -52.5f, -135}}) {
        Transform& node = Make().GetTransform();
        node.SetLocalEulerAngles({0, row.startYaw, 0});
        NodeTweens::LocalRotate(world.Tweens(), node, {0, row.endYaw, 0}, 1.0f, RotateMode::FastBeyond360)
            .SetEase(Ease::Linear);
        Step(world, 0.25f);
        EXPECT_NEAR(SignedYaw(node), row.quarter, 1e-3f) << row.startYaw << " -> " << row.endYaw;
        Step(world, 0.25f);
        EXPECT_NEAR(SignedYaw(node), row.half, 1e-3f) << row.startYaw << " -> " << row.endYaw;
        Step(world, 0.5f);
        // Compares rotations and not angles, because an end yaw of 400 is the same rotation as 40.
        EXPECT_NEAR(Quaternion::Angle(node.LocalRotation(), Quaternion::Euler(0, row.endYaw, 0)), 0.0f,
                    1e-3f);
    }
}

// The default mode ignores the way the numbers run and turns by at most half a circle. From 0 to
// 270 it goes back 90, so halfway is -45; from 170 to -170 it goes 20 forward through 180.
TEST_F(NodeTweensTest, FastRotationTakesTheShortestWay) {
    struct Case {
        float startYaw;
        float endYaw;
        float half;
    };
    for (const Case& row : std::vector<Case>{{0, 270, -45}, {10, 350, 0}, {-140, 0, -70}, {170, -170, 180}}) {
        Transform& node = Make().GetTransform();
        node.SetEulerAngles({0, row.startYaw, 0});
        NodeTweens::Rotate(world.Tweens(), node, {0, row.endYaw, 0}, 1.0f).SetEase(Ease::Linear);
        Step(world, 0.5f);
        const float yaw = SignedYaw(node);
        // The last row is at the seam, where the yaw may read just above -180 or as 180. A plain
        // subtraction could then give nearly 360; DeltaAngle gives nearly 0.
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(yaw, row.half)), 0.0f, 1e-3f)
            << row.startYaw << " -> " << row.endYaw;
        Step(world, 0.5f);
        EXPECT_NEAR(Quaternion::Angle(node.Rotation(), Quaternion::Euler(0, row.endYaw, 0)), 0.0f, 1e-3f);
    }
}

TEST_F(NodeTweensTest, QuaternionLookAtAndAddedRotations) {
    Transform& slerped = Make("slerp").GetTransform();
    NodeTweens::RotateQuaternion(world.Tweens(), slerped, Quaternion::Euler(90, 0, 0), 1.0f)
        .SetEase(Ease::Linear);

    Transform& looker = Make("look").GetTransform();
    looker.SetPosition({1, 0, 1});
    // The target lies straight along +x from the node, which starts out facing +z. Halfway it
    // should therefore face the diagonal (1, 0, 1), and at the end Vector3::Right().
    NodeTweens::LookAt(world.Tweens(), looker, {11, 0, 1}, 1.0f).SetEase(Ease::Linear);

    // Two whole turns about the world up axis, which a shortest-way tween could never express.
    Transform& spinner = Make("spin").GetTransform();
    // The pitch makes the node's own up axis differ from the world's, so adding the turn about the
    // wrong axis gives another rotation.
    spinner.SetLocalRotation(Quaternion::Euler(30, 0, 0));
    const Quaternion spinStart = spinner.LocalRotation();
    NodeTweens::Rotate(world.Tweens(), spinner, {0, 720, 0}, 1.0f, RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear);

    // The spinner is read at 0.375, where it has turned 720 * 0.375 = 270 degrees. At one half it
    // would have made a full turn and look as if it had not moved.
    Step(world, 0.375f);
    // The added turn stands on the left of the product, which applies it about the world axis
    // after the starting pitch.
    EXPECT_NEAR(Quaternion::Angle(spinner.Rotation(), Quaternion::Euler(0, 270, 0) * spinStart), 0.0f, 1e-3f);
    Step(world, 0.125f);
    EXPECT_NEAR(Quaternion::Angle(slerped.LocalRotation(), Quaternion::Euler(45, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(looker.Forward(), Vector3{1, 0, 1}), 0.0f, 1e-2f);
    Step(world, 0.5f);
    EXPECT_NEAR(Vector3::Angle(looker.Forward(), Vector3::Right()), 0.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(spinner.Rotation(), spinStart), 0.0f, 1e-2f);
}

// Height is the straight line from 1 to 3 plus an arc with its top 2 above that line. The arc
// values fit 2 * 4p(1 - p), with p the share of the current jump: 1.5 at a quarter and 2 at a
// half. With two jumps, each takes half of the time, so a quarter of the whole is the top of the
// first.
TEST_F(NodeTweensTest, JumpArcsAboveTheStraightLine) {
    Transform& once = Make("once").GetTransform();
    Transform& twice = Make("twice").GetTransform();
    for (Transform* node : {&once, &twice}) node->SetPosition({0, 1, 0});
    NodeTweens::Jump(world.Tweens(), once, {4, 3, 8}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    // Without a parent, local and world positions agree, so both nodes can be read the same way.
    NodeTweens::LocalJump(world.Tweens(), twice, {4, 3, 8}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(world, 0.25f);
    EXPECT_NEAR(once.Position().y, 1.5f + 1.5f, 1e-5f);   // the line is at 1.5, the arc 3/4 of the way up
    EXPECT_NEAR(twice.Position().y, 1.5f + 2.0f, 1e-5f);  // the top of the first of two jumps
    Step(world, 0.25f);
    EXPECT_NEAR(once.Position().y, 2.0f + 2.0f, 1e-5f);
    EXPECT_NEAR(twice.Position().y, 2.0f, 1e-5f);  // landing between its jumps
    EXPECT_NEAR(once.Position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(once.Position().z, 4.0f, 1e-5f);
    Step(world, 0.5f);
    EXPECT_EQ(once.Position(), (Vector3{4, 3, 8}));
    EXPECT_EQ(twice.LocalPosition(), (Vector3{4, 3, 8}));
}

TEST_F(NodeTweensTest, ScaleTweens) {
    Transform& uniform = Make("uniform").GetTransform();
    Transform& tall = Make("tall").GetTransform();
    tall.SetLocalScale({2, 2, 2});
    NodeTweens::Scale(world.Tweens(), uniform, 1.3f, 0.25f).SetEase(Ease::OutBack, 3.0f);
    NodeTweens::ScaleY(world.Tweens(), tall, 0.0f, 0.5f).SetEase(Ease::Linear);
    // This is the end of the uniform tween and the middle of the other, which has taken y from 2
    // to 1 and must leave x and z at 2.
    Step(world, 0.25f);
    EXPECT_EQ(uniform.LocalScale(), (Vector3{1.3f, 1.3f, 1.3f}));
    EXPECT_EQ(tall.LocalScale(), (Vector3{2, 1, 2}));
}

// Each case starts a punch or shake and reads the pose part it moves.
struct ReturnCase {
    std::string name;
    std::function<TweenHandle(TweenManager&, Transform&)> start;
    // Returns plain floats, so that positions, scales and rotations can be compared by one test.
    std::function<std::vector<float>(const Transform&)> read;
};

std::vector<float> PositionOf(const Transform& t) {
    const Vector3 p = t.LocalPosition();
    return {p.x, p.y, p.z};
}
std::vector<float> ScaleOf(const Transform& t) {
    const Vector3 s = t.LocalScale();
    return {s.x, s.y, s.z};
}
std::vector<float> RotationOf(const Transform& t) {
    // Takes the raw components, since converting to Euler angles would add rounding to an exact
    // comparison.
    const Quaternion q = t.LocalRotation();
    return {q.x, q.y, q.z, q.w};
}

// Punches and shakes for position, scale and rotation. Each lasts 0.5 seconds, which the test
// using them counts on: it steps for just that long and then expects the tween to be gone.
std::vector<ReturnCase> ReturnCases() {
    return {
        {"PunchPosition",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::PunchPosition(m, t, {0, 0.5f, 0.2f}, 0.5f, 10, 1);
         },
         PositionOf},
        {"PunchScale",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::PunchScale(m, t, {0.2f, 0.2f, 0.2f}, 0.5f, 3, 0.5f);
         },
         ScaleOf},
        {"PunchRotation",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::PunchRotation(m, t, {0, 0, 25}, 0.5f, 5, 1);
         },
         RotationOf},
        {"ShakePosition",
         [](TweenManager& m, Transform& t) { return NodeTweens::ShakePosition(m, t, 0.5f, 0.7f); },
         PositionOf},
        {"ShakeScale",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::ShakeScale(m, t, 0.5f, Vector3{0.3f, 0, 0.3f});
         },
         ScaleOf},
        {"ShakeRotation",
         [](TweenManager& m, Transform& t) {
             return NodeTweens::ShakeRotation(m, t, 0.5f, Vector3{0, 0, 20}, 3, 90);
         },
         RotationOf},
    };
}

TEST_F(NodeTweensTest, PunchesAndShakesReturnExactlyToTheStart) {
    for (const ReturnCase& row : ReturnCases()) {
        Transform& node = Make(row.name).GetTransform();
        // A start away from the default pose catches a tween that returns to zero, one or identity
        // instead of to where it began.
        node.SetLocalPosition({0.3f, 1.7f, -2.9f});
        node.SetLocalScale({1.1f, 0.9f, 1.3f});
        node.SetLocalRotation(Quaternion::Euler(12, 34, 56));
        const std::vector<float> start = row.read(node);
        bool moved = false;
        // The flag is gathered over all updates, because the motion may pass through its start on
        // some of them and ends there anyway. It is captured by reference, which works because the
        // tween is over before the loop body ends.
        row.start(world.Tweens(), node).OnUpdate([&] { moved = moved || row.read(node) != start; });
        Step(world, 0.05f, 10);
        EXPECT_TRUE(moved) << row.name;
        EXPECT_EQ(row.read(node), start) << row.name;
        EXPECT_FALSE(world.Tweens().IsTweening(&node)) << row.name;
    }
}

TEST_F(NodeTweensTest, PunchesAndShakesLoopAndReturnWhenKilledOnlyWhereTheyAre) {
    Transform& node = Make().GetTransform();
    const Vector3 start{1, 2, 3};
    node.SetLocalPosition(start);
    // A loop lasts 0.2 seconds and -1 repeats without end, so after 0.7 seconds, three and a half
    // loops in, the handle is still active.
    TweenHandle shake = NodeTweens::ShakePosition(world.Tweens(), node, 0.2f, 1.0f, 10, 90).SetLoops(-1);
    Step(world, 0.1f, 7);
    EXPECT_TRUE(shake.IsActive());
    Step(world, 0.1f);  // eight tenths: the end of the fourth loop, at rest
    EXPECT_EQ(node.LocalPosition(), start);
    Step(world, 0.05f);
    EXPECT_NE(node.LocalPosition(), start);
    // Only reaching the end of a loop brings the node back; a kill writes no final pose.
    shake.Kill();
    EXPECT_NE(node.LocalPosition(), start) << "a kill leaves the node where the shake had it";
}

TEST_F(NodeTweensTest, ShakesStayWithinTheirStrengthOnTheirAxesAndReplayForASeed) {
    const auto path = [this](uint64_t seed) {
        // A manager of its own for each path keeps the random draws apart from those of other
        // tweens, so that the seed alone decides the path.
        TweenManager tweens;
        tweens.SetSeed(seed);
        // A new node stands at the origin, so its local position is the shake's offset itself.
        Transform& node = Make().GetTransform();
        std::vector<Vector3> offsets;
        NodeTweens::ShakePosition(tweens, node, 1.0f, Vector3{0.5f, 0.0f, 2.0f}, 10, 90)
            .SetEase(Ease::Linear);
        // 50 steps of 0.02 seconds cover the whole duration of one second.
        for (int i = 0; i < 50; ++i) {
            tweens.Advance(0.02f, 0.02f);
            offsets.push_back(node.LocalPosition());
        }
        return offsets;
    };
    const std::vector<Vector3> first = path(7);
    float largestZ = 0.0f;
    for (const Vector3& offset : first) {
        // An axis with zero strength must not move at all, hence no tolerance.
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(offset.z), 2.0f + 1e-5f);
        largestZ = std::max(largestZ, std::fabs(offset.z));
    }
    // Keeps a shake that barely moves from passing the upper bounds above. It also exceeds the
    // limit of x, showing that each axis has its own strength.
    EXPECT_GT(largestZ, 0.5f);
    EXPECT_EQ(first, path(7));
    EXPECT_NE(first, path(8));
}

TEST_F(NodeTweensTest, NodeTweensTargetTheirNodeAndDieWithIt) {
    GameObject& object = Make();
    Transform& node = object.GetTransform();
    int kills = 0, completes = 0;
    NodeTweens::Move(world.Tweens(), node, {5, 0, 0}, 1.0f).OnKill([&] { ++kills; }).OnComplete([&] {
        ++completes;
    });
    NodeTweens::PunchScale(world.Tweens(), node, {1, 1, 1}, 1.0f).OnKill([&] { ++kills; });
    object.SetActive(false);
    // Five frames are far less than the one second both tweens take, so they are still running
    // when the object is destroyed.
    Frames(5);
    EXPECT_GT(node.Position().x, 0.0f) << "tweens run on inactive objects";
    EXPECT_TRUE(world.Tweens().IsTweening(&node));
    world.Destroy(object);
    Frames(1);
    // One kill from each of the two tweens. Being destroyed does not count as completing, so
    // OnComplete stays silent.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0);
    // Runs on past the time at which both tweens would have ended, when nothing may touch the
    // destroyed node any more.
    Frames(60);
}

}  // namespace
}  // namespace halvorn
