/*
 * Checks that the player and camera components can be built and wired from JSON content alone. The
 * fixture first registers the types and then loads a small asset library, since the library's
 * entries name those types. One test compares the registry with a table of expected components and
 * operations. The other loads a scene, checks that references became the right assets and
 * components, and then calls operations by name, as content does. It needs a frame between loading
 * and those calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RegisterCombatTypes.h"
#include "game/contact/RegisterContactTypes.h"
#include "game/economy/RegisterEconomyTypes.h"
#include "game/framework/RegisterFrameworkTypes.h"
#include "game/player/CameraDistanceSetter.h"
#include "game/player/CameraRotator.h"
#include "game/player/CameraZoomController.h"
#include "game/player/ForwardMovement.h"
#include "game/player/HoldInput.h"
#include "game/player/LoopRotation.h"
#include "game/player/RegisterPlayerTypes.h"
#include "game/player/SwerveInput.h"
#include "game/player/SwerveMovement.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

// Content names the weapon selector by its type; this one stands in for it.
class TestTargetSource : public testing::FixedTargetSource {
public:
    // Describes no fields, so content can name the type but has nothing to set on it.
    static void Reflect(TypeBuilder<TestTargetSource>&) {}
};

class PlayerContent : public testing::ContentSceneTest {
protected:
    PlayerContent() : ContentSceneTest("scenes/Player.json") {
        // Registration has to come before LoadLibrary below, because every library entry and scene
        // component is looked up by its type name.
        RegisterFrameworkTypes(registry);
        RegisterContactTypes(registry);
        RegisterCombatTypes(registry);
        RegisterEconomyTypes(registry);
        RegisterPlayerTypes(registry);
        registry.Register<TestTargetSource>("TestTargetSource");
        // An asset's key is its path without the leading data folder and the extension:
        // data/player/Alive.json is reached as asset:player/Alive. Entries without a Value field
        // keep the default of their type.
        LoadLibrary({{"data/player/Alive.json", R"({"type": "BoolRef", "fields": {"Value": true}})"},
                     {"data/player/Outside.json", R"({"type": "BoolRef"})"},
                     {"data/player/Speed.json", R"({"type": "FloatRef"})"},
                     {"data/player/Normalized.json", R"({"type": "Float01Ref"})"},
                     {"data/camera/Distance.json", R"({"type": "FloatRef", "fields": {"Value": 12}})"},
                     {"data/camera/Zoom.json", R"({"type": "FloatRef"})"},
                     {"data/camera/Horizontal.json", R"({"type": "Float01Ref"})"},
                     {"data/events/Started.json", R"({"type": "GameEvent"})"},
                     {"data/upgrades/MoveSpeed.json", R"({"type": "UpgradableSo", "fields": {
                              "UniqueSaveKey": "MoveSpeed",
                              "ValueDetails": {"UseType": "Linear", "BaseValueLinear": 5, "IncrementLinear": 0.5}}})"}});
    }
};

TEST_F(PlayerContent, KnowsEveryPlayerTypeAndItsOperations) {
    // Each row is a component name followed by its operations. A second string is the argument
    // type the operation takes; a missing one means it takes no argument. An empty list still
    // requires the type to be registered. Extend the table when a player component gains an
    // operation.
    const testing::TypeOperations types = {
        {"PlayerMovement", {{"SetMovementActive", "bool"}}},
        {"PlayerRotateController",
         {{"SetRotationActive", "bool"}, {"SetRotationWithY", "float"}, {"CancelRotationSetWithY"}}},
        {"JoystickStartHandler", {}},
        {"HoldInput", {{"SetDetectionActive", "bool"}}},
        {"SwerveInput", {{"StartDetection"}, {"StopDetection"}}},
        {"CameraDistanceSetter", {{"UpdateCameraDistance"}}},
        {"CameraZoomController", {}},
        {"CameraFollowEnabler", {}},
        {"CameraRotator", {}},
        {"ForwardMovement", {{"StartMovement"}, {"StopMovement"}, {"SetSpeedMultiplier", "float"}}},
        {"SwerveMovement", {}},
        {"SwerveRotation", {}},
        {"LoopMovement", {}},
        {"LoopRotation", {}},
    };
    // A fatal failure inside a helper would return from the helper alone. The wrapper ends this
    // test too, before the lines below use the results of registry lookups.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(registry, types));
    // Inherited fields must be reachable through the derived type's entry, because content sets
    // them there without naming the base.
    EXPECT_NE(registry.Find("SwerveMovement")->FindField("SwerveController"), nullptr) << "from its base";
    EXPECT_NE(registry.Find("LoopRotation")->FindField("TravelCurve"), nullptr) << "from its base";
    EXPECT_EQ(registry.Find("UpgradableSo")->Kind(), TypeKind::DataAsset);
}

TEST_F(PlayerContent, APlayerSceneWiresUpFromContent) {
    // Declared before the load so that messages logged while the scene wakes up are captured as
    // well.
    LogCapture log;  // no body, joystick or camera here: the components say so and carry on
    // References come in two forms. "#player/TestTargetSource" names the component, while
    // "#camera" names just the object and leaves the choice to the field's type: the same text
    // gives DistanceSetter a CameraDistanceSetter and TargetCamera a Transform. The rider's
    // MoveSpeed of 6 and the response argument of 2 make the 12 expected at the end. RandomDelay
    // is off so that the loop's start response falls at a predictable time.
    Load(R"([
        {"id": "joystick", "name": "Joystick", "components": []},
        {"id": "player", "name": "Player", "components": [
            {"type": "TestTargetSource"},
            {"type": "PlayerMovement", "fields": {"MoveSpeedUpg": "asset:upgrades/MoveSpeed",
                "CurrentMoveSpeed": "asset:player/Speed", "NormalizedMoveSpeed": "asset:player/Normalized",
                "JoystickName": "Joystick", "IsPlayerAlive": "asset:player/Alive"}},
            {"type": "PlayerRotateController", "fields": {"RotateSpeed": 8, "JoystickName": "Joystick",
                "IsPlayerAlive": "asset:player/Alive", "IsPlayerOutsideTheBase": "asset:player/Outside",
                "WeaponSelectorController": "#player/TestTargetSource"}},
            {"type": "JoystickStartHandler", "fields": {"JoystickName": "Joystick",
                "StartEvent": "asset:events/Started"}}]},
        {"id": "camera", "name": "CameraPivot", "components": [
            {"type": "CameraDistanceSetter", "fields": {"CameraDistanceRef": "asset:camera/Distance"}},
            {"type": "CameraZoomController", "fields": {"ZoomValue": "asset:camera/Zoom",
                "DefaultZoomValue": "asset:camera/Distance", "DistanceSetter": "#camera"}},
            {"type": "CameraRotator", "fields": {"TargetCamera": "#camera",
                "RotateHorizontalValue": "asset:camera/Horizontal", "RotateVerticalValue": "asset:player/Normalized"}}]},
        {"id": "swerve", "name": "Swerve", "components": [
            {"type": "SwerveInput", "fields": {"Speed": 2}}, {"type": "HoldInput"}]},
        {"id": "rider", "name": "Rider", "components": [
            {"type": "SwerveMovement", "fields": {"SwerveController": "#swerve", "SwerveSpeed": 3,
                "Boundaries": false, "MaxXPosition": 2}},
            {"type": "ForwardMovement", "fields": {"MoveSpeed": 6}}]},
        {"id": "decor", "name": "Decor", "components": [
            {"type": "LoopRotation", "fields": {"RotationAxis": "Z", "BeginAngle": -10, "EndAngle": 10,
                "TravelTime": 2, "TravelCurve": "InOutSine", "RandomDelay": false,
                "OnStartTween": [{"target": "#rider/ForwardMovement", "op": "SetSpeedMultiplier", "arg": 2}]}}]}])");

    auto* movement = Find<PlayerMovement>("Player");
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(movement->MoveSpeedUpg, Asset<UpgradableSo>("upgrades/MoveSpeed"));
    // The upgrade's BaseValueLinear is 5, and no remote multiplier is set in this scene, so the
    // maximum speed is that base value.
    EXPECT_FLOAT_EQ(movement->MaxSpeed(), 5.0f);
    EXPECT_EQ(movement->NormalizedMoveSpeed, Asset<Float01Ref>("player/Normalized"));
    auto* rotation = Find<PlayerRotateController>("Player");
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(rotation->RotateSpeed, 8.0f);
    EXPECT_EQ(rotation->WeaponSelectorController.Get(), Find<TestTargetSource>("Player"));
    EXPECT_EQ(rotation->IsPlayerOutsideTheBase, Asset<BoolRef>("player/Outside"));

    auto* zoom = Find<CameraZoomController>("CameraPivot");
    ASSERT_NE(zoom, nullptr);
    // The setter sits on the same object as the zoom controller, so this also covers a reference
    // from an object to itself.
    EXPECT_EQ(zoom->DistanceSetter.Get(), Find<CameraDistanceSetter>("CameraPivot"));
    EXPECT_EQ(Find<CameraRotator>("CameraPivot")->TargetCamera.Get(),
              &world.FindObject("CameraPivot")->GetTransform());
    EXPECT_EQ(Find<SwerveMovement>("Rider")->SwerveController.Get(), Find<SwerveInput>("Swerve"));
    EXPECT_EQ(Find<SwerveInput>("Swerve")->Speed, 2.0f);
    auto* loop = Find<LoopRotation>("Decor");
    ASSERT_NE(loop, nullptr);
    // Enum fields are written as names in the content and must arrive as the matching enumerators.
    EXPECT_EQ(loop->RotationAxis, LoopRotationAxis::Z);
    EXPECT_EQ(loop->TravelCurve, Ease::InOutSine);

    // Operations by name, as response lists and animation events call them.
    Frames(1);
    // The argument's held type has to match the operation's declared one: a float here and a bool
    // for SetMovementActive. Hence 90.0f rather than 90.
    const OperationArgument yaw = 90.0f;
    GameObject& player = *world.FindObject("Player");
    // Call reports whether it succeeded, so a refused target or argument ends the test here
    // instead of surfacing later as a wrong angle.
    ASSERT_TRUE(registry.Find("PlayerRotateController")
                    ->FindOperation("SetRotationWithY")
                    ->Call(BindTarget{&player, rotation, nullptr}, &yaw));
    const OperationArgument off = false;
    ASSERT_TRUE(registry.Find("PlayerMovement")
                    ->FindOperation("SetMovementActive")
                    ->Call(BindTarget{&player, movement, nullptr}, &off));
    EXPECT_FALSE(movement->IsMovementActive());
    // SetRotationWithY waits one second and then turns for half a second. 1.6 seconds covers those
    // 1.5 with a small margin.
    Seconds(1.6f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, player.GetTransform().EulerAngles().y), 90.0f, 0.1f);

    // The loop's first lap called the rider's multiplier through the content's response list.
    EXPECT_FLOAT_EQ(Find<ForwardMovement>("Rider")->CurrentSpeed(), 12.0f);
}

}  // namespace
}  // namespace halvorn
