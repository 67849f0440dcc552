#include "game/player/RegisterPlayerTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/CameraDistanceSetter.h"
#include "game/player/CameraFollowEnabler.h"
#include "game/player/CameraRotator.h"
#include "game/player/CameraZoomController.h"
#include "game/player/ForwardMovement.h"
#include "game/player/HoldInput.h"
#include "game/player/JoystickStartHandler.h"
#include "game/player/LoopMovement.h"
#include "game/player/LoopRotation.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRotateController.h"
#include "game/player/SwerveInput.h"
#include "game/player/SwerveMovement.h"
#include "game/player/SwerveRotation.h"
#include "game/player/carrying/RegisterCarryingTypes.h"

namespace halvorn {

void RegisterPlayerTypes(TypeRegistry& registry) {
    registry.RegisterEnum<LoopRotationAxis>(
        "LoopRotationAxis",
        {{"X", LoopRotationAxis::X}, {"Y", LoopRotationAxis::Y}, {"Z", LoopRotationAxis::Z}});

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
    RegisterCarryingTypes(registry);
}

}  // namespace halvorn
