/*
 * Checks how a Camera chooses its view and how it converts between screen and world. It takes the
 * pose and field of view of the active VirtualCamera with the highest priority, by a cut or over
 * BlendSeconds, and writes them to itself. The tests of this change the virtual cameras, run
 * frames and read the camera's transform. The screen tests place the camera by hand and read the
 * answers without running a frame.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public testing::WorldTest {
protected:
    // Made with the fixture, so it is older than any virtual camera a test adds.
    Camera& camera = Make("Main Camera").AddComponent<Camera>();

    // A still virtual camera at a place of its own, so that which one is live shows in the pose.
    VirtualCamera& Still(const char* name, Vector3 at, int priority, float fieldOfView = 60.0f) {
        GameObject& object = Make(name);
        object.GetTransform().SetPosition(at);
        VirtualCamera& made = object.AddComponent<VirtualCamera>();
        made.Priority = priority;
        made.FieldOfView = fieldOfView;
        return made;
    }
    Vector3 Seen() const { return camera.GetTransform().Position(); }
};

TEST_F(CameraTest, TakesTheViewOfTheHighestPriority) {
    VirtualCamera& low = Still("Low", {1, 0, 0}, 5, 40);
    VirtualCamera& high = Still("High", {2, 0, 0}, 10, 70);
    Frames(1);
    EXPECT_EQ(Seen(), (Vector3{2, 0, 0}));
    EXPECT_EQ(camera.FieldOfView, 70.0f);
    EXPECT_EQ(camera.LiveCamera().Get(), &high);

    // A priority changed while running counts from the next frame, with no need to enable the
    // camera again.
    low.Priority = 20;
    Frames(1);
    EXPECT_EQ(Seen(), (Vector3{1, 0, 0}));
    EXPECT_EQ(camera.FieldOfView, 40.0f);

    low.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Seen(), (Vector3{2, 0, 0}));

    VirtualCamera& added = Still("Added", {3, 0, 0}, 15);
    Frames(1);
    EXPECT_EQ(Seen(), (Vector3{3, 0, 0})) << "a camera made later is found";
    added.GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Seen(), (Vector3{2, 0, 0}));
    // Low is disabled and Added is inactive, so destroying High leaves nothing to choose. The live
    // handle then reads as null.
    world.Destroy(high.GetGameObject());
    Frames(1);
    EXPECT_EQ(camera.LiveCamera().Get(), nullptr);
    EXPECT_EQ(Seen(), (Vector3{2, 0, 0})) << "with none live the camera stays where it was";
}

TEST_F(CameraTest, AmongEqualPrioritiesTheMostRecentlyEnabledWins) {
    VirtualCamera& first = Still("First", {1, 0, 0}, 10);
    VirtualCamera& second = Still("Second", {2, 0, 0}, 10);
    Frames(1);
    EXPECT_EQ(camera.LiveCamera().Get(), &second);
    // Switching First off and on again makes it the latest enabled; before that Second was, having
    // been made later.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(camera.LiveCamera().Get(), &first);
    EXPECT_EQ(Seen(), (Vector3{1, 0, 0}));
}

TEST_F(CameraTest, SeesThisFramesRigWhateverTheCreationOrder) {
    GameObject& player = Make("Player");
    VirtualCamera& rig = Make("Rig").AddComponent<VirtualCamera>();
    rig.Follow = player.Handle();
    // Without damping the rig reaches its place in the same frame, so the position can be compared
    // exactly.
    rig.PositionDamping = 0;
    Frames(1);
    player.GetTransform().SetPosition({5, 0, 0});
    Frames(1);
    // The player's x of 5 comes through at once; the -10 on z is the rig's offset, which this test
    // leaves at its default.
    EXPECT_EQ(Seen(), (Vector3{5, 0, -10}));

    // This camera is younger than the rig, the fixture's is older. Both must see the player's move
    // in the same frame, so the rig has to be brought up to date before either reads it.
    Camera& later = Make("Later Camera").AddComponent<Camera>();
    player.GetTransform().SetPosition({6, 0, 0});
    Frames(1);
    EXPECT_EQ(later.GetTransform().Position(), (Vector3{6, 0, -10}));
}

TEST_F(CameraTest, ABlendEasesFromTheOldViewToTheNewOne) {
    camera.BlendSeconds = 1.0f;
    Still("Wide", {0, 0, 0}, 10, 40);
    VirtualCamera& close = Still("Close", {10, 0, 0}, 5, 80);
    Frames(1);
    EXPECT_EQ(Seen(), Vector3::Zero()) << "the first view is cut to";

    close.Priority = 20;
    // Half the blend time gives the midpoint of both values: 5 between 0 and 10, and 60 degrees
    // between 40 and 80.
    Seconds(0.5f);
    ExpectNear(Seen(), {5, 0, 0}, 1e-4f, "eased halfway");
    EXPECT_NEAR(camera.FieldOfView, 60.0f, 1e-3f);
    Seconds(0.2f);
    EXPECT_GT(Seen().x, 5.0f);
    // 0.5 + 0.2 + 0.32 is 1.02 s, just past the end of the blend, where the view must equal the
    // target exactly.
    Seconds(0.32f);
    EXPECT_EQ(Seen(), (Vector3{10, 0, 0}));
    EXPECT_EQ(camera.FieldOfView, 80.0f);
}

TEST_F(CameraTest, ScreenPointsBecomeRaysThroughTheView) {
    camera.FieldOfView = 60.0f;
    camera.NearClip = 0.5f;
    camera.GetTransform().SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));  // looking down
    const float width = static_cast<float>(world.GetInput().ScreenWidth());
    const float height = static_cast<float>(world.GetInput().ScreenHeight());

    const Ray centre = camera.ScreenPointToRay({width / 2, height / 2});
    ExpectNear(centre.Direction, {0, -1, 0}, 1e-6f);
    ExpectNear(centre.Origin, {0, 9.5f, 0}, 1e-5f, "rays start on the near plane");

    // Screen y grows upwards, so the full height is the top edge. It lies half of the 60 degree
    // vertical field of view from the centre.
    const Ray top = camera.ScreenPointToRay({width / 2, height});
    EXPECT_NEAR(Vector3::Angle(top.Direction, centre.Direction), 30.0f, 1e-3f);
    EXPECT_GT(top.Direction.z, 0.0f) << "the top of the screen is the camera's up";

    const Ray right = camera.ScreenPointToRay({width, height / 2});
    // The tangent scales with the width, not the angle: the half angle is atan(tan(30) * width /
    // height).
    const float halfWidthDegrees =
        std::atan(std::tan(30.0f * Mathf::DEG2RAD) * width / height) * Mathf::RAD2DEG;
    EXPECT_NEAR(Vector3::Angle(right.Direction, centre.Direction), halfWidthDegrees, 1e-3f);
    EXPECT_GT(right.Direction.x, 0.0f);
    EXPECT_NEAR(right.Direction.Length(), 1.0f, 1e-6f);
}

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
    world.GetInput().SetScreenSize(1920, 1080);
    camera.FieldOfView = 45.0f;
    camera.GetTransform().SetPositionAndRotation({3, 4, -8}, Quaternion::Euler(25, -40, 0));
    // The z of a screen point is its depth along the camera's forward axis, not the length of the
    // ray, which is longer away from the centre. The points are the centre, a corner and one in
    // between.
    for (Vector3 screen : {Vector3{960, 540, 20}, Vector3{0, 0, 5}, Vector3{1700, 200, 60}}) {
        const Vector3 point = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(Vector3::Dot(point - camera.GetTransform().Position(), camera.GetTransform().Forward()),
                    screen.z, 1e-3f);
        ExpectNear(camera.WorldToScreenPoint(point), screen, 2e-3f);
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        ExpectNear(ray.Direction, (point - camera.GetTransform().Position()).Normalized(), 1e-5f);
    }
    const Vector3 behind = camera.GetTransform().Position() - camera.GetTransform().Forward() * 3.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint(behind).z, -3.0f, 1e-5f);
    // The camera's own position has depth 0, and a plain division by the depth would give infinity
    // or NaN.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint(camera.GetTransform().Position()).x));
}

// The angle across the screen, in degrees, as the camera's rays see it.
float HorizontalDegrees(const Camera& camera, float width, float height) {
    // Measured between the left and right edges at mid height, so it also covers what the rays do
    // with the minimum angle.
    const Ray left = camera.ScreenPointToRay({0, height / 2});
    const Ray right = camera.ScreenPointToRay({width, height / 2});
    return Vector3::Angle(left.Direction, right.Direction);
}

TEST_F(CameraTest, ANarrowScreenStillShowsTheHorizontalAngleAndAWideOneShowsMore) {
    camera.FieldOfView = 50.0f;
    camera.MinHorizontalFieldOfView = 29.4f;  // what 50 degrees give on a 9:16 screen
    struct Case {
        int Width, Height;
        float Horizontal;  // at least
        float Vertical;    // exactly
    };
    // To keep 29.4 degrees across a 9:19.5 screen, the tangent of half of it is scaled by height
    // over width, which gives about 59.2 degrees upright instead of 50.
    const float tallVertical =
        2.0f * std::atan(std::tan(14.7f * Mathf::DEG2RAD) * 19.5f / 9.0f) * Mathf::RAD2DEG;
    for (const Case& c : {Case{540, 960, 29.4f, 50.0f}, Case{540, 1170, 29.4f, tallVertical},
                          Case{1080, 1080, 50.0f, 50.0f}, Case{1920, 1080, 79.0f, 50.0f}}) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        world.GetInput().SetScreenSize(c.Width, c.Height);
        const float width = static_cast<float>(c.Width);
        const float height = static_cast<float>(c.Height);
        // The ratio passed in is width over height. The same angle is then measured from the rays,
        // so the two ways of getting it must agree.
        EXPECT_NEAR(camera.VerticalFieldOfViewFor(width / height), c.Vertical, 0.05f);
        const Ray bottom = camera.ScreenPointToRay({width / 2, 0});
        const Ray top = camera.ScreenPointToRay({width / 2, height});
        EXPECT_NEAR(Vector3::Angle(bottom.Direction, top.Direction), c.Vertical, 0.05f);
        EXPECT_GE(HorizontalDegrees(camera, width, height), c.Horizontal - 0.05f);
    }
    // Zero switches the minimum off. At a ratio of 0.25, narrower than the screens above, the 29.4
    // degrees would otherwise have widened the view.
    camera.MinHorizontalFieldOfView = 0.0f;
    EXPECT_NEAR(camera.VerticalFieldOfViewFor(0.25f), 50.0f, 1e-4f) << "no minimum, no change";
}

TEST_F(CameraTest, AFollowingShakingRigCostsNoAllocationPerFrame) {
    NoiseProfile& shake = *world.Assets().Create<NoiseProfile>("camera/Shake");
    shake.Position[0] = {0.3f, 2.0f};
    shake.Rotation[2] = {2.0f, 1.0f};
    GameObject& player = Make("Player");
    GameObject& rigObject = Make("Rig");
    VirtualCamera& rig = rigObject.AddComponent<VirtualCamera>();
    rig.Follow = player.Handle();
    rig.LookAt = player.Handle();
    rigObject.AddComponent<CameraNoise>().Profile = &shake;
    // A second virtual camera, so that there is a choice to make in each frame; the last check
    // shows that the rig stayed live.
    Still("Standby", {0, 5, 0}, 1);
    // Runs before the counter exists, so that allocations made once at the start are not counted.
    Frames(2);
    testing::ScopedAllocationCount allocations;
    for (int i = 0; i < 100; ++i) {
        // Moving the player each frame keeps the follow and the aim at work while allocations are
        // counted.
        player.GetTransform().Translate({0.05f, 0, 0.02f});
        Frames(1);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(camera.LiveCamera().Get(), &rig);
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    Camera& second = Make("Second Camera").AddComponent<Camera>();
    // Both cameras are active here, and the fixture's wins because it was made first. Inactive
    // ones are passed over, and with none left the result is null.
    EXPECT_EQ(Camera::Main(world).Get(), &camera);
    camera.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world).Get(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world).Get(), nullptr);
}

}  // namespace
}  // namespace halvorn
