/*
 * Checks the camera components by writing to shared value assets and reading back what the camera,
 * or a plain pivot object, ended up with. The fixture builds a player, a virtual camera that
 * follows it and the assets; the helpers then spawn a component wired to them. Control runs from
 * an asset write through its change notification into the component, so most checks need no frame
 * in between. The first frame matters on its own, because the distance setter, the zoom handover
 * and the follow enabler act then. Subscriber counts show whether enable and disable cycles leave
 * listeners behind. A derived fixture repeats the pattern for the rotator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/player/CameraDistanceSetter.h"
#include "game/player/CameraFollowEnabler.h"
#include "game/player/CameraRotator.h"
#include "game/player/CameraZoomController.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class CameraComponentTest : public testing::WorldTest {
protected:
    // Members initialise in declaration order, and the later ones depend on it: AddRig reads
    // player, and the assets are created through this reference. Keep world users below it and rig
    // below player.
    AssetDatabase& assets = world.Assets();
    GameObject& player = Make("Player");
    VirtualCamera& rig = AddRig();
    // The start values differ on purpose: 14 for the distance, 3 for the zoom and 20 for its
    // default, while the rig itself starts at 10. A check can therefore tell which source a number
    // came from.
    FloatRef& cameraDistance = *assets.Create<FloatRef>("camera/Distance", 14.0f);
    FloatRef& zoom = *assets.Create<FloatRef>("camera/Zoom", 3.0f);
    FloatRef& defaultZoom = *assets.Create<FloatRef>("camera/DefaultZoom", 20.0f);
    int distanceSets = 0;

    VirtualCamera& AddRig() {
        VirtualCamera& camera = Make("FollowCamera").AddComponent<VirtualCamera>();
        camera.Follow = player.Handle();
        camera.LookAt = player.Handle();
        return camera;
    }
    // Filled in while its object is inactive and then switched on, as a scene loads it.
    template <class T, class Fill>
    T& Spawn(std::string name, Fill fill) {
        GameObject& object = Make(std::move(name));
        // The object must be inactive before the component is added. Otherwise the component would
        // be enabled with its references still null, and the fill below would come too late for
        // its subscriptions.
        object.SetActive(false);
        T& added = object.AddComponent<T>();
        fill(added);
        object.SetActive(true);
        return added;
    }
    CameraDistanceSetter& AddSetter() {
        return Spawn<CameraDistanceSetter>("DistanceSetter", [this](CameraDistanceSetter& setter) {
            setter.CameraDistanceRef = &cameraDistance;
            // Subscribed before the object is switched on, so the set made on the first frame is
            // counted as well.
            setter.OnCameraDistanceSet.Subscribe([this] { ++distanceSets; });
        });
    }
    CameraZoomController& AddZoom(CameraDistanceSetter& setter) {
        return Spawn<CameraZoomController>("Zoom", [&](CameraZoomController& controller) {
            controller.ZoomValue = &zoom;
            controller.DefaultZoomValue = &defaultZoom;
            controller.DistanceSetter = setter.Handle<CameraDistanceSetter>();
        });
    }
};

TEST_F(CameraComponentTest, TheSetterCopiesTheDistanceOnItsFirstFrameAndAtEveryWrite) {
    CameraDistanceSetter& setter = AddSetter();
    EXPECT_EQ(setter.Camera(), &rig);
    EXPECT_FLOAT_EQ(rig.Distance, 10.0f) << "not before its first frame";
    Frames(1);
    EXPECT_FLOAT_EQ(rig.Distance, 14.0f);
    EXPECT_EQ(distanceSets, 1);
    cameraDistance.SetValue(9.0f);
    EXPECT_FLOAT_EQ(rig.Distance, 9.0f);
    EXPECT_EQ(distanceSets, 2);
    // Writing an equal value still notifies: the count goes from 2 to 3 although the distance
    // stays at 9.
    cameraDistance.SetValue(9.0f);
    EXPECT_EQ(distanceSets, 3) << "a repeated write is applied again";
}

TEST_F(CameraComponentTest, ReEnablingTheSetterDoesNotApplyOneWriteTwice) {
    CameraDistanceSetter& setter = AddSetter();
    Frames(1);
    // If a disable failed to drop its subscription, every cycle would add another listener and the
    // single write below would be counted several times.
    for (int cycle = 0; cycle < 3; ++cycle) {
        setter.SetEnabled(false);
        setter.SetEnabled(true);
    }
    // Clears the sets made so far, so the expected 1 belongs to the write of 11 alone.
    distanceSets = 0;
    cameraDistance.SetValue(11.0f);
    EXPECT_EQ(distanceSets, 1);

    setter.SetEnabled(false);
    cameraDistance.SetValue(30.0f);
    EXPECT_FLOAT_EQ(rig.Distance, 11.0f) << "deaf while disabled";
    EXPECT_EQ(distanceSets, 1);
}

TEST_F(CameraComponentTest, TheSetterFindsTheCameraOfASceneThatIsSwitchedOnLater) {
    GameObject& holder = Make("Scene");
    // Both children stay inactive in the hierarchy while the holder is off, so neither the camera
    // nor the setter has been switched on yet.
    holder.SetActive(false);
    GameObject& setterObject = Make("DistanceSetter", holder);
    GameObject& late = Make("LaterCamera", holder);
    VirtualCamera& lateRig = late.AddComponent<VirtualCamera>();
    // With the fixture's own camera gone, the inactive one is the sole candidate. The frame that
    // follows lets the destruction finish before the setter looks.
    world.Destroy(rig.GetGameObject());
    Frames(1);
    // Added under the inactive holder, so its reference can be filled before the reparenting below
    // makes the object active.
    auto& setter = setterObject.AddComponent<CameraDistanceSetter>();
    setter.CameraDistanceRef = &cameraDistance;
    setterObject.GetTransform().SetParent(nullptr);  // created now, while the camera still waits
    EXPECT_EQ(setter.Camera(), &lateRig);
}

TEST_F(CameraComponentTest, TheZoomTakesOverAfterTheFirstDistanceSet) {
    CameraDistanceSetter& setter = AddSetter();
    CameraZoomController& controller = AddZoom(setter);
    EXPECT_FALSE(controller.HasTakenOver());
    // This frame runs the whole chain: the setter applies 14 and raises its event, and the
    // controller answers by writing the default 20 over the zoom's initial 3.
    Frames(1);
    EXPECT_TRUE(controller.HasTakenOver());
    EXPECT_FLOAT_EQ(zoom.Value(), 20.0f) << "the zoom starts from its default";
    zoom.SetValue(25.0f);
    EXPECT_FLOAT_EQ(rig.Distance, 25.0f);
    // Raises the setter's event a second time. A controller still listening to it would write 20
    // over the chosen 25.
    setter.UpdateCameraDistance();
    EXPECT_FLOAT_EQ(zoom.Value(), 25.0f) << "later distance sets do not reset the zoom";
}

TEST_F(CameraComponentTest, ADisableBeforeTheFirstSetDoesNotDoubleTheHandover) {
    CameraDistanceSetter& setter = AddSetter();
    CameraZoomController& controller = AddZoom(setter);
    // The controller is still waiting for the first set here, so these cycles exercise its
    // subscription to the setter rather than the one to the zoom.
    for (int cycle = 0; cycle < 3; ++cycle) {
        controller.SetEnabled(false);
        controller.SetEnabled(true);
    }
    int zoomWrites = 0;
    // Added before the frame, so it sees the handover's write. It is also one of the two zoom
    // subscribers counted at the end; the other is the controller.
    zoom.OnValueChanged.Subscribe([&] { ++zoomWrites; });
    Frames(1);
    EXPECT_EQ(zoomWrites, 1) << "the default is written once";
    // The remaining subscriber is the counter installed by AddSetter; the controller has dropped
    // out after taking over.
    EXPECT_EQ(setter.OnCameraDistanceSet.SubscriberCount(), 1u)
        << "only the test still listens to the setter";
    EXPECT_EQ(zoom.OnValueChanged.SubscriberCount(), 2u) << "the controller listens to the zoom once";
}

TEST_F(CameraComponentTest, AnEnableAfterTheHandoverKeepsTheChosenZoom) {
    CameraDistanceSetter& setter = AddSetter();
    CameraZoomController& controller = AddZoom(setter);
    Frames(1);
    zoom.SetValue(7.0f);
    controller.SetEnabled(false);
    // Written while the controller is off. The camera stays at 7, but the asset holds 8, and that
    // is the value the later enable has to respect.
    zoom.SetValue(8.0f);
    EXPECT_FLOAT_EQ(rig.Distance, 7.0f) << "deaf while disabled";
    EXPECT_EQ(zoom.OnValueChanged.SubscriberCount(), 0u);

    controller.SetEnabled(true);
    // Repeats the distance set after the enable. If enabling had started the handover afresh, this
    // would put the zoom back to 20.
    setter.UpdateCameraDistance();
    EXPECT_FLOAT_EQ(zoom.Value(), 8.0f) << "not reset to the default";
    EXPECT_EQ(zoom.OnValueChanged.SubscriberCount(), 1u);
    zoom.SetValue(12.0f);
    EXPECT_FLOAT_EQ(rig.Distance, 12.0f);
}

TEST_F(CameraComponentTest, ADisabledZoomMissesTheFirstSetAndTakesOverAtTheNext) {
    CameraDistanceSetter& setter = AddSetter();
    CameraZoomController& controller = AddZoom(setter);
    controller.SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(controller.HasTakenOver());
    controller.SetEnabled(true);
    // The first set went by unheard, so a new write is needed to raise the setter's event again.
    // The zoom still starts from its default 20, not from the 15 written here.
    cameraDistance.SetValue(15.0f);
    EXPECT_TRUE(controller.HasTakenOver());
    EXPECT_FLOAT_EQ(zoom.Value(), 20.0f);
}

TEST_F(CameraComponentTest, TheFollowEnablerStopsAndRestoresBothTargets) {
    // Starts as false, so the true seen after one frame must have been written by the enabler.
    BoolRef& following = *assets.Create<BoolRef>("camera/IsCameraFollowing", false);
    auto& enabler = Spawn<CameraFollowEnabler>(
        "FollowEnabler", [&](CameraFollowEnabler& added) { added.IsCameraFollowing = &following; });
    Frames(1);
    EXPECT_TRUE(following.Value()) << "following from the first frame";

    following.SetValue(false);
    EXPECT_FALSE(rig.Follow);
    EXPECT_FALSE(rig.LookAt);
    // The rig's targets are empty by now, so the enabler can restore them only from what it
    // remembered earlier.
    following.SetValue(true);
    EXPECT_EQ(rig.Follow.Get(), &player);
    EXPECT_EQ(rig.LookAt.Get(), &player);

    // Unlike the other camera components tested here, this one keeps its subscription across a
    // disable. It is dropped when the object is destroyed, which the final count confirms after a
    // frame.
    enabler.SetEnabled(false);
    following.SetValue(false);
    EXPECT_FALSE(rig.Follow) << "it listens while disabled too";

    world.Destroy(enabler.GetGameObject());
    Frames(1);
    EXPECT_EQ(following.OnValueChanged.SubscriberCount(), 0u);
}

class CameraRotatorTest : public CameraComponentTest {
protected:
    // Starts at 0.5 so that the 0 expected after enabling is a visible change.
    Float01Ref& horizontal = *assets.Create<Float01Ref>("camera/RotateHorizontal", 0.5f);
    Float01Ref& vertical = *assets.Create<Float01Ref>("camera/RotateVertical");
    // The rotator turns this separate pivot, not the inherited rig, so the two sets of tests do
    // not affect one another's camera.
    GameObject& camera = Make("CameraPivot");

    CameraRotator& AddRotator() {
        return Spawn<CameraRotator>("Rotator", [this](CameraRotator& rotator) {
            rotator.TargetCamera = Ref<Transform>(&camera.GetTransform(), camera.GetHandleId());
            rotator.RotateHorizontalValue = &horizontal;
            rotator.RotateVerticalValue = &vertical;
        });
    }
    // Euler angles may come back as 348 where a test means -12. Taking the difference from 0 folds
    // them into the signed half-turn range, so results can be compared with plain numbers.
    Vector3 Angles() const {
        const Vector3 euler = camera.GetTransform().LocalEulerAngles();
        return {Mathf::DeltaAngle(0, euler.x), Mathf::DeltaAngle(0, euler.y), Mathf::DeltaAngle(0, euler.z)};
    }
};

TEST_F(CameraRotatorTest, OnEnableTheValuesStartFromTheCamerasPitch) {
    struct Case {
        float Pitch;
        float Vertical;
    };
    // Pitch 5 to 85 maps linearly to 0 to 1: 45 gives (45 - 5) / 80 = 0.5. Pitches beyond the ends
    // are clamped, so -10 gives 0 and 89 gives 1.
    const Case cases[] = {{45.0f, 0.5f}, {5.0f, 0.0f}, {85.0f, 1.0f}, {-10.0f, 0.0f}, {89.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pitch);
        camera.GetTransform().SetLocalEulerAngles({c.Pitch, 30.0f, 0.0f});
        // A new rotator is spawned for each case because the values are taken from the pitch at
        // the moment of enabling. The yaw of 30 set above is discarded at the same time.
        CameraRotator& rotator = AddRotator();
        EXPECT_NEAR(vertical.Value(), c.Vertical, 1e-4f);
        EXPECT_EQ(horizontal.Value(), 0.0f);
        EXPECT_NEAR(Angles().y, 0.0f, 0.01f) << "horizontal 0 is straight ahead";
        world.Destroy(rotator.GetGameObject());
    }
}

TEST_F(CameraRotatorTest, TheValuesTurnTheCameraAndKeepItsRoll) {
    camera.GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 12.0f});
    AddRotator();
    struct Case {
        float Horizontal;
        float Vertical;
        Vector3 Expected;
    };
    // Yaw is -360 times the horizontal value and pitch is 5 + 80 times the vertical one. So 0.25
    // gives -90, 0.75 gives -270, which is the same as 90, and a vertical 0.25 gives 25. The roll
    // of 12 comes from the starting pose.
    const Case cases[] = {
        {0.25f, 0.0f, {5, -90, 12}},
        {0.5f, 0.5f, {45, 180, 12}},
        {0.75f, 1.0f, {85, 90, 12}},
        {1.0f, 0.25f, {25, 0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Horizontal);
        horizontal.SetValue(c.Horizontal);
        vertical.SetValue(c.Vertical);
        const Vector3 angles = Angles();
        EXPECT_NEAR(angles.x, c.Expected.x, 0.01f);
        // Compared as an angular difference because a half turn may read as 180 or -180, and a
        // full turn as 0 or 360.
        EXPECT_NEAR(std::abs(Mathf::DeltaAngle(angles.y, c.Expected.y)), 0.0f, 0.01f);
        EXPECT_NEAR(angles.z, c.Expected.z, 0.01f);
    }
}

TEST_F(CameraRotatorTest, ADisabledRotatorLeavesTheCameraAlone) {
    CameraRotator& rotator = AddRotator();
    // Taken after the rotator is added, since enabling it already turns the pivot.
    const Quaternion before = camera.GetTransform().LocalRotation();
    rotator.SetEnabled(false);
    horizontal.SetValue(0.3f);
    vertical.SetValue(0.9f);
    EXPECT_LT(Quaternion::Angle(camera.GetTransform().LocalRotation(), before), 1e-3f);
    EXPECT_EQ(horizontal.OnValueChanged.SubscriberCount(), 0u);
    EXPECT_EQ(vertical.OnValueChanged.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace halvorn
