#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/player/IPlayerTargetSource.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRotateController.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// Records the body's velocity as the player's movement left it in each step, before the simulation
// (friction included) works on it.
class WrittenVelocity : public Component {
public:
    Vector3 Value;
    void OnPhysicsStep() override { Value = GetComponent<Rigidbody>()->Velocity(); }
};

// Stands in for the weapon selector: its target is whatever object the test points it at.
class FixedTargetSource : public Component, public IPlayerTargetSource {
public:
    Ref<GameObject> Target;
    const Transform* CurrentTarget() const override {
        const GameObject* target = Target.Get();
        return target != nullptr ? &target->GetTransform() : nullptr;
    }
};

// A walled yard with the player in the middle: a 20 x 20 floor whose top is y = 0, a wall whose inner
// face is at x = 3, the player (a 2 m capsule of radius 0.5, its feet at the node, its rotation frozen)
// at the origin facing +z, and the joystick, driven by scripted pointer drags. The move-speed upgrade is
// worth 4 units per second.
class PlayerScene : public WorldTest {
protected:
    static constexpr float JOYSTICK_RADIUS = 150.0f;
    static constexpr float WALL_FACE_X = 3.0f;
    static constexpr float PLAYER_RADIUS = 0.5f;
    static constexpr Vector2 STICK_CENTRE{600.0f, 500.0f};

    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    Input& input = world.GetInput();
    AssetDatabase& assets = world.Assets();
    BoolRef& isPlayerAlive = *assets.Create<BoolRef>("player/IsPlayerAlive", true);
    BoolRef& isOutsideTheBase = *assets.Create<BoolRef>("player/IsPlayerOutsideTheBase", true);
    FloatRef& currentMoveSpeed = *assets.Create<FloatRef>("player/CurrentMoveSpeed");
    Float01Ref& normalizedMoveSpeed = *assets.Create<Float01Ref>("player/NormalizedMoveSpeed");
    UpgradableSo& moveSpeed = MoveSpeedUpgrade(4.0);

    GameObject& floor = Wall("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& wall = Wall("Wall", {WALL_FACE_X + 0.5f, 1, 0}, {1, 2, 20});
    OnScreenJoystick& joystick = AddJoystick();
    GameObject& player = Make("Player");
    Rigidbody& body = AddBody(player);
    PlayerMovement& movement = AddMovement(player);
    PlayerRotateController& rotation = AddRotation(player);
    WrittenVelocity& written = player.AddComponent<WrittenVelocity>();

    GameObject& Wall(std::string name, Vector3 centre, Vector3 size) {
        GameObject& object = Make(std::move(name));
        object.GetTransform().SetPosition(centre);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    // Presses at the stick's centre, then drags to the push (each axis in [-1, 1]): two frames.
    void Push(Vector2 axes) {
        if (!input.GetPointerButton(0)) {
            input.SetPointerPosition(STICK_CENTRE);
            input.SetPointerButton(0, true);
            Frames(1);
        }
        input.SetPointerPosition(STICK_CENTRE + axes * JOYSTICK_RADIUS);
        Frames(1);
    }
    void Release() {
        input.SetPointerButton(0, false);
        Frames(1);
    }

    float Yaw() const { return Mathf::DeltaAngle(0.0f, player.GetTransform().EulerAngles().y); }
    Vector3 Position() const { return player.GetTransform().Position(); }
    // The velocity the movement wrote in the last step, without its vertical part.
    Vector3 FlatVelocity() const { return {written.Value.x, 0.0f, written.Value.z}; }

private:
    UpgradableSo& MoveSpeedUpgrade(double unitsPerSecond) {
        UpgradableSo& upgrade = *assets.Create<UpgradableSo>("upgrades/PlayerMoveSpeed");
        upgrade.UniqueSaveKey = "PlayerMoveSpeed";
        upgrade.ValueDetails.UseType = IncrementType::Linear;
        upgrade.ValueDetails.BaseValueLinear = unitsPerSecond;
        return upgrade;
    }
    OnScreenJoystick& AddJoystick() {
        OnScreenJoystick& stick = Make("Joystick").AddComponent<OnScreenJoystick>();
        stick.Radius = JOYSTICK_RADIUS;
        return stick;
    }
    static Rigidbody& AddBody(GameObject& object) {
        CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(PLAYER_RADIUS);
        capsule.SetHeight(2.0f);
        capsule.SetCenter({0, 1, 0});
        Rigidbody& added = object.AddComponent<Rigidbody>();
        // Upright, and not turned by the simulation either: the facing is the rotation controller's.
        added.SetConstraints(FREEZE_ROTATION);
        return added;
    }
    PlayerMovement& AddMovement(GameObject& object) {
        PlayerMovement& added = object.AddComponent<PlayerMovement>();
        added.MoveSpeedUpg = &moveSpeed;
        added.CurrentMoveSpeed = &currentMoveSpeed;
        added.NormalizedMoveSpeed = &normalizedMoveSpeed;
        added.IsPlayerAlive = &isPlayerAlive;
        added.JoystickName = "Joystick";
        return added;
    }
    PlayerRotateController& AddRotation(GameObject& object) {
        PlayerRotateController& added = object.AddComponent<PlayerRotateController>();
        added.IsPlayerAlive = &isPlayerAlive;
        added.IsPlayerOutsideTheBase = &isOutsideTheBase;
        added.JoystickName = "Joystick";
        return added;
    }
};

inline ::testing::AssertionResult NearPoint(Vector3 actual, Vector3 expected, float tolerance) {
    if ((actual - expected).Length() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace halvorn::testing
