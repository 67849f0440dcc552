/*
 * Enters the joystick, camera and navigation types in the registry under fixed names. Each call
 * first claims its name, and a refused claim skips the type; otherwise the type's own Reflect
 * fills its table before it is stored.
 */
#include "engine/reflect/RegisterEngineTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<OnScreenJoystick>("OnScreenJoystick");

    registry.Register<NoiseProfile>("NoiseProfile");
    registry.Register<CameraNoise>("CameraNoise");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<Camera>("Camera");

    registry.Register<NavScan>("NavScan");
    registry.Register<Seeker>("Seeker");
}

}  // namespace halvorn
