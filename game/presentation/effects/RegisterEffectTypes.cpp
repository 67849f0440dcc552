/*
 * Gives the type registry the effect components and three enums, each under a text name. A single
 * function does it in one pass, enums first and then the components in loose groups. The strings
 * repeat the C++ type names exactly.
 */
#include "game/presentation/effects/RegisterEffectTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/effects/CameraShakeListener.h"
#include "game/presentation/effects/CameraShakeSource.h"
#include "game/presentation/effects/ColorChangers.h"
#include "game/presentation/effects/ColorLibrary.h"
#include "game/presentation/effects/FractureObject.h"
#include "game/presentation/effects/LookAtCamera.h"
#include "game/presentation/effects/MaterialFX.h"
#include "game/presentation/effects/MaterialTextureFlow.h"
#include "game/presentation/effects/ModularRoad.h"
#include "game/presentation/effects/NineSliceCube.h"
#include "game/presentation/effects/OnBossDeathFX.h"
#include "game/presentation/effects/ParticleDespawner.h"
#include "game/presentation/effects/RandomChildOnEnable.h"
#include "game/presentation/effects/RandomRotation.h"
#include "game/presentation/effects/ScaleFromZero.h"
#include "game/presentation/effects/ScreenEffects.h"
#include "game/presentation/effects/SineWaveScale.h"
#include "game/presentation/effects/WaypointColorChanger.h"

namespace halvorn {

void RegisterEffectTypes(TypeRegistry& registry) {
    // These enums are the types of reflected fields in components registered below: DespawnOn in
    // ParticleDespawner, BevelType in NineSliceCube and Side in ModularRoad. A new enumerator
    // needs its own pair here to be given a name.
    registry.RegisterEnum<StopType>(
        "StopType", {{"ParticleStop", StopType::ParticleStop}, {"TimeAfterSpawn", StopType::TimeAfterSpawn}});
    // The strings are separate from the C++ names: renaming an enumerator in code leaves its
    // registered name as it was until the string is changed too.
    registry.RegisterEnum<BevelSize>(
        "BevelSize",
        {{"Small", BevelSize::Small}, {"Medium", BevelSize::Medium}, {"Large", BevelSize::Large}});
    registry.RegisterEnum<SideType>(
        "SideType",
        {{"Radial", SideType::Radial}, {"Curb", SideType::Curb}, {"Straight", SideType::Straight}});

    // A new effect component needs its header included above and a line here. The fields and
    // operations are not listed in this function; they are named in each type's own Reflect.
    registry.Register<MaterialFX>("MaterialFX");
    registry.Register<CameraShakeSource>("CameraShakeSource");
    registry.Register<CameraShakeListener>("CameraShakeListener");
    registry.Register<ScreenEffects>("ScreenEffects");
    registry.Register<OnBossDeathFX>("OnBossDeathFX");
    registry.Register<FractureObject>("FractureObject");
    registry.Register<ScaleFromZero>("ScaleFromZero");
    registry.Register<SineWaveScale>("SineWaveScale");
    registry.Register<LookAtCamera>("LookAtCamera");
    registry.Register<RandomRotation>("RandomRotation");
    registry.Register<RandomChildOnEnable>("RandomChildOnEnable");
    registry.Register<ParticleDespawner>("ParticleDespawner");
    registry.Register<MaterialTextureFlow>("MaterialTextureFlow");
    registry.Register<WaypointColorChanger>("WaypointColorChanger");

    // The colour types form their own group, though WaypointColorChanger is registered with the
    // effects above.
    registry.Register<ColorLibrary>("ColorLibrary");
    registry.Register<ColorManager>("ColorManager");
    registry.Register<ColorChangerBase>("ColorChangerBase");
    registry.Register<BaseGroundColorChanger>("BaseGroundColorChanger");
    registry.Register<BaseWallColorChanger>("BaseWallColorChanger");
    registry.Register<BaseTextColorChanger>("BaseTextColorChanger");
    registry.Register<FieldGroundColorChanger>("FieldGroundColorChanger");
    registry.Register<FieldPathColorChanger>("FieldPathColorChanger");

    // The level-design pieces, whose reflected operations rebuild them from their fields.
    registry.Register<NineSliceCube>("NineSliceCube");
    registry.Register<ModularRoad>("ModularRoad");
}

}  // namespace halvorn
