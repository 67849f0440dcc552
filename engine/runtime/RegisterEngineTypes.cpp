/*
 * Fills a type registry with the engine's types, pairing each C++ type with a string name. One
 * call runs straight through: classes are given by name alone, enums with a list of their values'
 * names, and further render and UI types are left to two functions that receive the same registry.
 * No state is kept here; the registry passed in holds the whole result.
 */
#include "engine/runtime/RegisterEngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RegisterUiTypes.h"

namespace halvorn {

void RegisterEngineTypes(TypeRegistry& registry) {
    // Registered directly here although its header sits under engine/ui, so RegisterUiTypes is not
    // the only place to look for an interface type.
    registry.Register<OnScreenJoystick>("OnScreenJoystick");

    registry.Register<NoiseProfile>("NoiseProfile");
    registry.Register<CameraNoise>("CameraNoise");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<Camera>("Camera");

    registry.Register<NavScan>("NavScan");
    registry.Register<Seeker>("Seeker");

    // The text of each enum value is paired with it by hand. A value added to the enum has no name
    // in the registry until it gets a pair here, and renaming one in C++ leaves its string as it
    // was.
    registry.RegisterEnum<NavRole>(
        "NavRole",
        {{"None", NavRole::None}, {"Walkable", NavRole::Walkable}, {"Obstacle", NavRole::Obstacle}});
    registry.RegisterEnum<CapsuleDirection>(
        "CapsuleDirection",
        {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
    registry.RegisterEnum<FrictionCombine>("FrictionCombine", {{"Average", FrictionCombine::Average},
                                                               {"Minimum", FrictionCombine::Minimum},
                                                               {"Multiply", FrictionCombine::Multiply},
                                                               {"Maximum", FrictionCombine::Maximum}});
    registry.Register<Rigidbody>("Rigidbody");
    // Collider is registered beside its four shapes. Like the enums here, it has no include named
    // after it above: its declaration arrives through another header, so an include that looks
    // unneeded may be what brings it in.
    registry.Register<Collider>("Collider");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<ConvexCollider>("ConvexCollider");

    registry.RegisterEnum<AnimatorParameterType>("AnimatorParameterType",
                                                 {{"Bool", AnimatorParameterType::Bool},
                                                  {"Int", AnimatorParameterType::Int},
                                                  {"Float", AnimatorParameterType::Float},
                                                  {"Trigger", AnimatorParameterType::Trigger}});
    registry.RegisterEnum<AnimatorConditionMode>("AnimatorConditionMode",
                                                 {{"If", AnimatorConditionMode::If},
                                                  {"IfNot", AnimatorConditionMode::IfNot},
                                                  {"Greater", AnimatorConditionMode::Greater},
                                                  {"Less", AnimatorConditionMode::Less},
                                                  {"Equals", AnimatorConditionMode::Equals},
                                                  {"NotEquals", AnimatorConditionMode::NotEquals}});
    registry.Register<AnimatorController>("AnimatorController");
    registry.Register<Animator>("Animator");

    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace halvorn
