/*
 * Fills a type registry with the player's components and two enums they use, each under a text
 * name. All the work is in one function, which keeps no state and passes the same registry on to
 * RegisterCarryingTypes. The component headers are included because Register is instantiated with
 * the class itself, for which a forward declaration is not enough to reach its members. A
 * component added to this list therefore needs both an include and a Register line.
 */
#include "game/player/RegisterPlayerTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/CameraDistanceSetter.h"
#include "game/player/CameraFollowEnabler.h"
#include "game/player/CameraRotator.h"
#include "game/player/CameraZoomController.h"
#include "game/player/ForwardMovement.h"
#include "game/player/HealthBarController.h"
#include "game/player/HoldInput.h"
#include "game/player/JoystickStartHandler.h"
#include "game/player/LoopMovement.h"
#include "game/player/LoopRotation.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerAnimatorCurrentWeaponSetter.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthBarDisable.h"
#include "game/player/PlayerHealthBarFollower.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRotateController.h"
#include "game/player/PlayerShield.h"
#include "game/player/RagdollController.h"
#include "game/player/ReturnToBaseOnDeath.h"
#include "game/player/SwerveInput.h"
#include "game/player/SwerveMovement.h"
#include "game/player/SwerveRotation.h"
#include "game/player/carrying/RegisterCarryingTypes.h"

namespace halvorn {

void RegisterPlayerTypes(TypeRegistry& registry) {
    // Enumerators are paired with their text by hand, so a new axis needs its own pair here.
    registry.RegisterEnum<LoopRotationAxis>(
        "LoopRotationAxis",
        {{"X", LoopRotationAxis::X}, {"Y", LoopRotationAxis::Y}, {"Z", LoopRotationAxis::Z}});

    // The registered name is a separate string, so renaming a class in the code leaves its name in
    // the registry as it was until the string is edited too.
    registry.Register<PlayerMovement>("PlayerMovement");
    registry.Register<PlayerRotateController>("PlayerRotateController");
    registry.Register<JoystickStartHandler>("JoystickStartHandler");
    registry.Register<HoldInput>("HoldInput");
    registry.Register<SwerveInput>("SwerveInput");
    registry.Register<CameraDistanceSetter>("CameraDistanceSetter");
    registry.Register<CameraZoomController>("CameraZoomController");
    registry.Register<CameraFollowEnabler>("CameraFollowEnabler");
    registry.Register<CameraRotator>("CameraRotator");
    registry.Register<ForwardMovement>("ForwardMovement");
    registry.Register<SwerveMovement>("SwerveMovement");
    registry.Register<SwerveRotation>("SwerveRotation");
    registry.Register<LoopMovement>("LoopMovement");
    registry.Register<LoopRotation>("LoopRotation");
    // The carrying types have their own list; add new ones there.
    RegisterCarryingTypes(registry);

    // Health, death and animation.
    registry.RegisterEnum<RagdollController::BoneName>(
        "BoneName", {{"Hips", RagdollController::BoneName::Hips},
                     {"LeftUpperLeg", RagdollController::BoneName::LeftUpperLeg},
                     {"LeftLowerLeg", RagdollController::BoneName::LeftLowerLeg},
                     {"RightUpperLeg", RagdollController::BoneName::RightUpperLeg},
                     {"RightLowerLeg", RagdollController::BoneName::RightLowerLeg},
                     {"LeftUpperArm", RagdollController::BoneName::LeftUpperArm},
                     {"LeftLowerArm", RagdollController::BoneName::LeftLowerArm},
                     {"RightUpperArm", RagdollController::BoneName::RightUpperArm},
                     {"RightLowerArm", RagdollController::BoneName::RightLowerArm},
                     {"Chest", RagdollController::BoneName::Chest},
                     {"Head", RagdollController::BoneName::Head},
                     {"LeftFoot", RagdollController::BoneName::LeftFoot},
                     {"RightFoot", RagdollController::BoneName::RightFoot},
                     {"LeftHand", RagdollController::BoneName::LeftHand},
                     {"RightHand", RagdollController::BoneName::RightHand}});
    // The BoneName list above has a pair for each enumerator from 0 to 14. A bone added to the
    // enum needs a pair as well, since Part exposes a Bone field of that type. Part is not
    // registered here by name; its own Reflect describes its fields.
    registry.Register<RagdollController>("RagdollController");
    registry.Register<PlayerHealth>("PlayerHealth");
    registry.Register<HealthBarController>("HealthBarController");
    registry.Register<PlayerHealthBarDisable>("PlayerHealthBarDisable");
    registry.Register<PlayerHealthBarFollower>("PlayerHealthBarFollower");
    registry.Register<PlayerShield>("PlayerShield");
    // Undoes what a RagdollController did at death: after a delay in real time it switches the
    // ragdoll off, moves the player to the base at height 0 and invokes OnReturn, which also
    // happens when there is no base to move to.
    registry.Register<ReturnToBaseOnDeath>("ReturnToBaseOnDeath");
    registry.Register<PlayerAnimatorCurrentWeaponSetter>("PlayerAnimatorCurrentWeaponSetter");
    registry.Register<PlayerAnimationController>("PlayerAnimationController");
}

}  // namespace halvorn
