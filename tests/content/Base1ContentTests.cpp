/*
 * Plays the shipped start-up and base scenes in a world with physics and navigation and checks
 * what a player would meet. The fixture reads the project settings, builds the world from them and
 * loads the asset library; each test then loads a scene, lets time pass and looks objects up by
 * name and shared values by path. Problems collect in two places: the report for loading content,
 * the log for running it. Values in the save have to be set before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyPointHolder.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/spawning/EnemySpawner.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/IntRef.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerHealth.h"
#include "game/services/AdHandler.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/MeleeAttack.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/WeaponSelector.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {
namespace {

// Build indices, turned into file names through the project settings, so the tests name no scene
// file themselves.
constexpr int STARTUP_SCENE = 0;
constexpr int BASE_SCENE = 3;
constexpr float FRAME = 1.0f / 60.0f;

// The game's own content folder, read the way the game reads it, into a world with physics and
// navigation.
class Base1Content : public ::testing::Test {
protected:
    TypeRegistry registry;
    ContentSource source = ContentSource::FromDirectory(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets");
    ContentReport report;
    ProjectSettings settings;
    // Declared before the world, so it is already listening while the world is set up and still
    // there when the world is torn down.
    LogCapture log;
    // Optional because its settings are known only after the project has been read in the
    // constructor's body. As the last member it is destroyed first, while the registry and the
    // settings still exist.
    std::optional<World> world;

    Base1Content() {
        // The types come first: both the settings and the asset library are read with this
        // registry.
        RegisterGameTypes(registry);
        settings = LoadProjectSettings(source, registry, report);
        // As the game does before any scene: the advert service needs the project's keys.
        world.emplace(WorldSettings{.FixedDeltaTime = settings.FixedStep});
        AdHandler::SetServiceSettings(*world, settings.Services);
        world->AddModule<PhysicsWorld>(*world, PhysicsSettingsOf(settings));
        world->AddModule<NavModule>(*world);
        // Loaded once, after the modules are in place. Scenes are loaded later by each test, into
        // this same world.
        ContentLoader(*world, registry, &settings).LoadLibrary(source, report);
    }

    void LoadScene(int buildIndex) {
        const std::string file(settings.SceneFile(buildIndex));
        // A file that cannot be read is passed on as empty text, so the loader has to deal with it
        // and the problem does not stop here.
        ContentLoader(*world, registry, &settings).LoadScene({file, source.Read(file).ValueOr("")}, report);
    }
    void Seconds(float seconds) {
        // Ticks whole frames until the time is reached, so a part of a frame counts as a full one:
        // 0.01 seconds is one tick, 0 is none. The sum is a float, so longer waits can be one
        // frame off.
        for (float passed = 0; passed < seconds; passed += FRAME) world->Tick(FRAME);
    }
    // Depends entirely on what FindObject returns for the name, so false also covers a name that
    // no object has.
    bool IsActive(const std::string& name) const { return world->FindObject(name) != nullptr; }
    template <class T>
    T* Find(const std::string& name) const {
        // Null stands for a missing object as well as for an object without the component.
        GameObject* object = world->FindObject(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    T& Asset(const std::string& path) {
        // Handed out by reference, so a test can fetch a value such as player/IsOutSide once and
        // read its current state after each wait.
        T* asset = world->Assets().Find<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return *asset;
    }
    // Puts the player down at `x`, `z` on the ground, as a walk there would leave it.
    void PlacePlayer(float x, float z) {
        world->FindObject("Player")->GetTransform().SetPosition({x, 0, z});
        // Time has to pass after the move, because the tests read straight afterwards what the new
        // place has changed.
        Seconds(0.2f);
    }
    // Text for failure messages, so a wrong count also shows which lines were logged.
    std::string Logged() const {
        std::string lines;
        for (const LogEntry& entry : log.Entries()) {
            lines += Log::FormatLine(entry.Level, entry.Message, entry.Context) + "\n";
        }
        return lines;
    }
};

TEST_F(Base1Content, TheStartupAndBaseScenesLoadAndRunWithoutAProblem) {
    // Both scenes go through the same world one after the other, so this also covers loading after
    // an unload. The report and the log are not cleared in between: a problem in the first scene
    // shows up again in the second.
    for (int scene : {STARTUP_SCENE, BASE_SCENE}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        Seconds(3);
        EXPECT_TRUE(report.Empty()) << report.ToString();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << Logged();
        world->UnloadScene();
    }
}

TEST_F(Base1Content, TheBaseHasThePlacesOthersFillIn) {
    LoadScene(BASE_SCENE);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    GameObject* hud = world->FindObject("HUD");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetTransform().Parent(), nullptr);
    GameObject* weapons = world->FindObject("Weapons");
    ASSERT_NE(weapons, nullptr);
    // A direct child is asked for, not just any place below the player.
    EXPECT_EQ(weapons->GetTransform().Parent(), &world->FindObject("Player")->GetTransform());
    // The wallet's keys are the ones every scene with the player shares.
    InventoryElement* wallet = world->FindObject("Money")->GetComponent<InventoryElement>();
    ASSERT_NE(wallet, nullptr);
    // Compared as literal text, since money already saved under this key would not be found under
    // another.
    EXPECT_EQ(wallet->SaveKey(), "PlayerInventory_MONEY");
}

TEST_F(Base1Content, ANewPlayerMeetsTheFirstAreasAndTheNextTierOpensWithTheTent) {
    LoadScene(BASE_SCENE);
    // Nothing is set in the save here, so what shows after the wait is what a new player gets
    // without buying anything.
    Seconds(3);
    EXPECT_TRUE(IsActive("Turret1"));  // given at the start
    for (const char* area : {"Turret2Area", "MineArea", "TentArea"}) EXPECT_TRUE(IsActive(area)) << area;
    for (const char* area : {"PlayerUpgradesArea", "Turret3Area", "Turret4Area"}) {
        EXPECT_FALSE(IsActive(area)) << area;
    }
    EXPECT_FALSE(IsActive("SoldierTent"));
}

TEST_F(Base1Content, BoughtAreasComeBackOnTheNextStart) {
    SaveStore& store = world->Save();
    // Written before the scene loads, as on a real restart, where the purchases are already in the
    // save.
    store.SetBool("B1_TENT", true);
    store.SetBool("B1_TURRET_3", true);
    LoadScene(BASE_SCENE);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // Each tier comes back one replay after the tier that opens it.
    Seconds(2 * UnlockArea::UNLOCKED_REPLAY_DELAY + 1.5f);
    for (const char* shown :
         {"SoldierTent", "Turret3", "PlayerUpgradesArea", "WeaponStandArea", "Turret4Area"}) {
        EXPECT_TRUE(IsActive(shown)) << shown;
    }
    // The tier after the bought ones is offered but not given: the area for Turret4 shows while
    // Turret4 itself does not.
    EXPECT_FALSE(IsActive("Turret4"));
    EXPECT_FALSE(IsActive("PlayerUpgradePad"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
}

TEST_F(Base1Content, ThePlayerCarriesItsWeaponsWithThePistolInHandAndTheKatanaOnItsAnimation) {
    LoadScene(BASE_SCENE);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Seconds(1);
    auto* selector = Find<WeaponSelector>("Weapons");
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->GetTransform().Parent(), &world->FindObject("Player")->GetTransform());
    ASSERT_NE(selector->ActiveWeaponCore(), nullptr);
    // Compares addresses: the weapon has to use the very asset from the library, not an equal
    // copy.
    EXPECT_EQ(selector->ActiveWeaponCore()->WeaponData, &Asset<WeaponSo>("weapons/Pistol"));
    auto* animation = Find<PlayerAnimationController>("Player");
    ASSERT_NE(animation, nullptr);
    auto* katana = world->FindFirstObjectOfType<MeleeAttack>(true);
    ASSERT_NE(katana, nullptr);
    // The link has to lead to the controller on this player, so it is compared with the one found
    // by name.
    EXPECT_EQ(katana->PlayerAnimationController.Get(), animation);
    // Every weapon track is bought with money and reports its purchases.
    for (const WeaponModelCouple& weapon : selector->Weapons) {
        ASSERT_NE(weapon.WeaponData, nullptr);
        EXPECT_EQ(weapon.WeaponData->ResourceType, &Asset<ResourceSo>("economy/Money"))
            << weapon.WeaponData->Name;
        EXPECT_NE(weapon.WeaponData->UpgradeEvent, nullptr) << weapon.WeaponData->Name;
    }
}

TEST_F(Base1Content, GoingOutIntoTheFieldArmsTheWeaponAndComingBackDisarmsIt) {
    LoadScene(BASE_SCENE);
    Seconds(1);
    const BoolRef& outside = Asset<BoolRef>("player/IsOutSide");
    const FireControllerCore* trigger =
        Find<WeaponSelector>("Weapons")->ActiveWeaponCore()->WeaponFireController.Get();
    ASSERT_NE(trigger, nullptr);
    // The state at the start is checked first, so that the change further down can only come from
    // the move.
    EXPECT_FALSE(outside.Value());
    EXPECT_FALSE(trigger->IsActive);
    // The border of the base lies somewhere between z = 10 and z = 17; crossing it outwards has to
    // switch both the shared value and the trigger.
    PlacePlayer(0, 17);
    EXPECT_TRUE(outside.Value());
    EXPECT_TRUE(trigger->IsActive);
    // Back across the border. The same trigger is read again, so the switch has to work in both
    // directions on one weapon.
    PlacePlayer(0, 10);
    EXPECT_FALSE(outside.Value());
    EXPECT_FALSE(trigger->IsActive);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
}

TEST_F(Base1Content, EnemiesComeOutInTheFieldAndMarchOnTheTurretPoints) {
    LoadScene(BASE_SCENE);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Seconds(1);
    auto* spawner = Find<EnemySpawner>("EnemySpawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->IsActive());
    EXPECT_EQ(spawner->SpawnPoints.size(), 6u);
    ASSERT_EQ(spawner->EnemyTemplates.size(), 2u);
    // The spawner holds it as a more general type, so the cast is needed to reach the turret
    // counts. It gives null if something else is linked there.
    const auto* turrets = dynamic_cast<const EnemyPointHolder*>(spawner->BaseTurretHolder.Get());
    ASSERT_NE(turrets, nullptr);
    EXPECT_EQ(turrets->TotalTurretCount(), 4u);
    // The argument picks the unlocked turrets or the locked ones: of the 4 in total, 1 is unlocked
    // at the start.
    EXPECT_EQ(turrets->TurretCount(true), 1u);  // the first turret is there from the start
    const Transform* point = turrets->EnemyPoint(true, 0);
    ASSERT_NE(point, nullptr);
    EXPECT_FLOAT_EQ(point->Position().z, 18.0f);

    // Time for enemies to appear and for the first of them to walk all the way to the wall.
    Seconds(20);
    const IntRef& alive = Asset<IntRef>("field/AliveEnemyCount");
    const std::vector<EnemyAIController*> enemies = world->FindObjectsOfType<EnemyAIController>();
    EXPECT_GT(alive.Value(), 0);
    // The shared count and the enemies really in the world are kept separately, so they are
    // checked against each other.
    EXPECT_EQ(static_cast<int>(enemies.size()), alive.Value());
    // Starts far above the limit of 3 checked below, so the test fails if no distance is measured
    // at all.
    float nearestToAPoint = 1000.0f;
    int marching = 0;
    for (const EnemyAIController* enemy : enemies) {
        const Vector3 at = enemy->GetTransform().Position();
        EXPECT_GT(at.z, 14.0f) << "enemies stay in the field";
        // Either state counts, since an enemy may be on its way to a point or already attacking.
        if (enemy->CurrentStateIs(EnemyStates::BaseAttack) || enemy->CurrentStateIs(EnemyStates::Attack))
            ++marching;
        // Points of locked turrets are measured too, so the nearest distance covers all four and
        // not just the turret that stands.
        for (bool unlocked : {true, false}) {
            for (size_t i = 0; i < turrets->TurretCount(unlocked); ++i) {
                const Vector3 target = turrets->EnemyPoint(unlocked, i)->Position();
                nearestToAPoint = std::min(nearestToAPoint, Vector3::Distance(at, target));
            }
        }
    }
    EXPECT_GT(marching, 0);
    EXPECT_LT(nearestToAPoint, 3.0f) << "the first enemies have reached the wall";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
}

TEST_F(Base1Content, AKilledEnemyThrowsCountingBanknotesAndLeavesTheCount) {
    LoadScene(BASE_SCENE);
    Seconds(8);
    const IntRef& alive = Asset<IntRef>("field/AliveEnemyCount");
    const IntRef& notes = Asset<IntRef>("economy/MoneyOnTheGround");
    auto* enemy = world->FindFirstObjectOfType<EnemyHealth>();
    ASSERT_NE(enemy, nullptr);
    // Plain copies, because alive and notes refer to the live values and will already have changed
    // when they are compared.
    const int aliveBefore = alive.Value();
    const int notesBefore = notes.Value();
    enemy->KillEnemy();
    // Long enough for the death to be counted and the notes to be thrown, and short enough that no
    // new enemy joins, which would upset the exact difference of one.
    Seconds(0.5f);
    EXPECT_EQ(alive.Value(), aliveBefore - 1);
    EXPECT_EQ(notes.Value(), notesBefore + 3);
}

TEST_F(Base1Content, AFallenPlayerComesBackHomeWholeAndTheEnemiesLetItGo) {
    LoadScene(BASE_SCENE);
    Seconds(1);
    PlacePlayer(0, 20);
    auto* health = Find<PlayerHealth>("Player");
    ASSERT_NE(health, nullptr);
    // One more than full health, so a single blow is enough whatever the maximum is set to.
    health->GiveDamage(health->MaxHealth + 1.0f, {0, 1, 20}, {0, 0, -1}, 1.0f, DamageType::None);
    // The fall can be seen only in a short gap: after half a second the player is down, and within
    // the next three it is home again.
    Seconds(0.5f);
    EXPECT_FALSE(Asset<BoolRef>("player/IsPlayerAlive").Value());
    for (const EnemyAIController* enemy : world->FindObjectsOfType<EnemyAIController>()) {
        // Checked while the player is still down, so the enemies have to give up the chase at its
        // death and not only once it is back home.
        EXPECT_FALSE(enemy->CurrentStateIs(EnemyStates::DynamicChasing));
    }
    Seconds(3);
    EXPECT_TRUE(Asset<BoolRef>("player/IsPlayerAlive").Value());
    // The player was in the field when it fell and did not walk back, so coming home has to clear
    // this value as well.
    EXPECT_FALSE(Asset<BoolRef>("player/IsOutSide").Value());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth);
    const Vector3 home = world->FindObject("Player")->GetTransform().Position();
    // Home is at x = 0, z = -10, well inside the base. The tolerance allows for small shifts as
    // the player settles.
    EXPECT_NEAR(home.x, 0.0f, 0.1f);
    EXPECT_NEAR(home.z, -10.0f, 0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
}

}  // namespace
}  // namespace halvorn
