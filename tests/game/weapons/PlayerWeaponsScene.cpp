/*
 * Builds a playable world from the game's content folder plus one small scene written below, and
 * gives tests the few operations they need on it. The constructor registers types, reads settings,
 * creates the world, loads the library and then the scene, an order in which each step uses the
 * ones before it. Equipping then goes through the weapon selector and the pose setter, as play
 * does. Loading problems gather in one report, which must be empty before a test begins.
 */
#include "tests/game/weapons/PlayerWeaponsScene.h"

#include <filesystem>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ObjectPool.h"
#include "game/RegisterGameTypes.h"
#include "game/framework/BoolRef.h"

namespace halvorn::testing {

namespace {

// What a player template writes to take the weapons in: the instance under the player, the three
// animation-driven attacks given the player's animation, and the animation's attack moments sent on to
// the katana and the shuriken.
constexpr const char* PLAYER_SCENE = R"({"objects": [
  {"id": "floor", "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"Size": [80, 1, 80]}}]},
  {"id": "player", "name": "Player", "layer": "Player", "components": [
    {"type": "CapsuleCollider", "fields": {"Radius": 0.4, "Height": 1.8, "Center": [0, 0.9, 0]}},
    {"type": "Rigidbody", "fields": {"IsKinematic": true}},
    {"type": "Animator", "fields": {"Controller": "asset:anim/Player"}},
    {"type": "PlayerAnimatorCurrentWeaponSetter", "fields": {"WeaponSelector": "#weapons/WeaponSelector"}},
    {"type": "PlayerAnimationController", "fields": {
      "Body": "#player/Rigidbody",
      "PlayerAnimatorCurrentWeaponSetter": "#player/PlayerAnimatorCurrentWeaponSetter",
      "WeaponSelectorController": "#weapons/WeaponSelector",
      "MeleeAttackStart": [{"target": "#weapons.katana/MeleeAttack", "op": "StartAttack"}],
      "MeleeAttackStop": [{"target": "#weapons.katana/MeleeAttack", "op": "StopAttack"}],
      "ShurikenAttackStart": [{"target": "#weapons.shuriken/ShurikenAttack", "op": "StartAttack"}]}}],
   "children": [
    {"id": "weapons", "template": "template:weapons/PlayerWeapons", "overrides": {
      "katana": {"components": [
        {"type": "MeleeAttack", "fields": {"PlayerAnimationController": "#player/PlayerAnimationController"}},
        {"type": "MeleeFireController", "fields": {"PlayerAnimationController": "#player/PlayerAnimationController"}}]},
      "shuriken": {"components": [
        {"type": "ShurikenFireController", "fields": {"PlayerAnimationController": "#player/PlayerAnimationController"}}]}}}]}
]})";

// Gives null both when no object has the name and when the object lacks the component.
template <class T>
T* ComponentOn(World& world, std::string_view objectName) {
    GameObject* object = world.FindObject(objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The path is built from the source directory defined for the build, so tests find the content
// whatever their working directory.
ContentSource GameContent() {
    return ContentSource::FromDirectory(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets");
}

PlayerWeaponsScene::PlayerWeaponsScene() {
    RegisterGameTypes(registry);
    // The dummy type belongs to the tests, so it is registered on top of the game's own types.
    registry.Register<TargetDummy>("TargetDummy");
    const ContentSource source = GameContent();
    settings = LoadProjectSettings(source, registry, report);
    // The world takes its fixed step from the loaded settings, which is why it is an optional
    // filled in here. The constant seed makes random choices repeat from run to run.
    world.emplace(WorldSettings{.Seed = 11, .FixedDeltaTime = settings.FixedStep});
    world->AddModule<PhysicsWorld>(*world, PhysicsSettingsOf(settings));
    ContentLoader loader(*world, registry, &settings);
    loader.LoadLibrary(source, report);
    // The flags come from the library, so they can be set only after it is loaded. They are set
    // before the scene is, so the weapons never see a player inside the base or dead.
    world->Assets().Find<BoolRef>("player/IsOutSide")->SetValue(true);
    world->Assets().Find<BoolRef>("player/IsPlayerAlive")->SetValue(true);
    // The scene names the animator asset and the weapons template by their library paths, so the
    // library has to be in place first.
    loader.LoadScene({"scenes/PlayerWeapons.json", PLAYER_SCENE}, report);
    // An EXPECT rather than an ASSERT, because GoogleTest's fatal checks return from the function
    // and cannot be used in a constructor.
    EXPECT_TRUE(report.Empty()) << report.ToString();
    selector = ComponentOn<WeaponSelector>(*world, "Weapons");
    animation = ComponentOn<PlayerAnimationController>(*world, "Player");
    poseSetter = ComponentOn<PlayerAnimatorCurrentWeaponSetter>(*world, "Player");
    EXPECT_NE(selector, nullptr);
    // One frame runs here, so a test starts with a world that has already ticked once.
    Frames(1);
}

PlayerWeaponsScene::~PlayerWeaponsScene() {
    // The world goes first, while the settings, the type registry and the audio device it was used
    // with still exist.
    world.reset();
}

TargetDummy& PlayerWeaponsScene::Dummy(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& object = world->CreateObject(name);
    object.SetLayer(*settings.FindLayer("Enemy"));
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
    auto& dummy = object.AddComponent<TargetDummy>();
    // A million points of health let a dummy take blows for a whole test without dying and
    // dropping out as a target.
    dummy.SetMaxToHealth(1000000);
    return dummy;
}

// Firing is switched on last, once the weapon and its pose set are in place. The index must be one
// the selector has: it refuses others and keeps the weapon it had, which would then be returned.
PlayerWeapon& PlayerWeaponsScene::Equip(int index) {
    selector->EquipWeapon(index);
    poseSetter->UpdateWeaponOnAnimator(true);
    selector->SetActiveCurrentWeapon(true);
    return *selector->ActiveWeaponCore();
}

bool PlayerWeaponsScene::AllProjectilesBack(const WeaponSo& weapon) {
    const ObjectTemplate& projectile = *weapon.ProjectileTemplate;
    // Also true when nothing was ever spawned, as 0 equals 0, so tests pair it with a check that
    // blows landed.
    return world->Pool().AvailableCount(projectile) == world->Pool().InstanceCount(projectile);
}

}  // namespace halvorn::testing
