/*
 * Plays one enemy's whole life through the economy: it spawns, marches, is shot, drops banknotes,
 * and the player carries them home and spends the money. The fixture builds the yard from an empty
 * save folder, adds walkable ground, an enemy template, a spawner and a pistol, and the single
 * test then drives everything by waiting on conditions with time limits. The shared living count
 * ties the parts together: the spawner's cap reads it, the enemy's health lowers it on death and
 * the test waits on it. Each stage leaves the state that the next one needs, so their order cannot
 * change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyPointHolder.h"
#include "game/agents/enemies/EnemyStateHolders.h"
#include "game/agents/enemies/spawning/EnemySpawner.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/MoneyCollectibleSpawner.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/weapons/PlayerFireRateController.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/PrjMoveBhvDirectional.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/ProjectileHitController.h"
#include "game/weapons/TargetSelectorInSphere.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"
#include "tests/game/agents/enemies/EnemyField.h"
#include "tests/game/economy/EconomyYard.h"

namespace halvorn::testing {
namespace {

// Layers are numbers here and become mask bits through 1u << layer, so layer 9 is bit 512 and
// layer 8 is bit 256. The enemy's body, the target selector and the weapon must agree on this one.
constexpr int ENEMY_LAYER = 9;
constexpr int PLAYER_LAYER = 8;

// Turns the gun to its target, as the player's rotation does in the game.
class AimAtTarget : public Component {
public:
    // Looks the selector and target up afresh each frame, so a target that changes or disappears
    // is never kept. Without a selector or target the gun keeps its last direction. The 0.9 raises
    // the aim from the enemy's feet to its body: a target at y 0 is aimed at y 0.9.
    void OnUpdate() override {
        const auto* selector = GetComponent<WeaponTargetSelector>();
        const Transform* target = selector != nullptr ? selector->CurrentTarget() : nullptr;
        if (target != nullptr) GetTransform().LookAt(target->Position() + Vector3{0, 0.9f, 0});
    }
};

Ref<Transform> NodeOf(GameObject& object) {
    return Ref<Transform>(&object.GetTransform(), object.GetHandleId());
}

// The economy's yard with a field of enemies added: a spawner out in the field, a turret point at the
// yard's edge that enemies march on, banknotes on every enemy's death, and a pistol in the player's
// hand. The player plays it through the joystick.
class RoadOfOneEnemy : public ::testing::Test {
protected:
    // Cleared before and after the test, so money or unlocked areas saved by an earlier run cannot
    // change the result.
    std::filesystem::path saves = std::filesystem::temp_directory_path() / "halvorn_road_of_one_enemy";
    // Optional, so that the yard is built only after SetUp has cleared the folder and can be
    // closed in TearDown before the folder is deleted.
    std::optional<EconomyYard> yard;

    void SetUp() override {
        std::filesystem::remove_all(saves);
        yard.emplace(saves);
        // A fatal failure in SetUp keeps the test body from running, so content problems show up
        // here and not as a puzzling timeout later.
        ASSERT_TRUE(yard->Report().Empty());
        World& world = yard->GetWorld();
        AssetDatabase& assets = world.Assets();
        world.AddModule<NavModule>(world);
        NavGeometry ground;
        // Centre and half extents: the top lies at y -0.5 + 0.5 = 0 and the ground reaches 20 each
        // way. It has to cover the spawn point at z 18 and the turret point at x -10, or the enemy
        // has no path.
        ground.AddWalkableBox({0, -0.5f, 0}, {20, 0.5f, 20});
        world.CreateObject("Scan").AddComponent<NavScan>(NavSettings{}, std::move(ground));

        alive = assets.Create<IntRef>("road/Alive", 0);
        auto* outside = assets.Create<BoolRef>("road/Outside", true);
        auto* data = assets.Create<EnemyData>("road/Zombie");
        // At 10 damage a bullet, 50 health takes five hits.
        data->Healths = {50};
        data->AttackDamages = {5};
        data->WalkSpeed = 2.5f;
        data->RunSpeed = 2.0f;
        // Smaller than the pistol's range of 8, so the player can open fire before the enemy
        // detects them.
        data->DetectRadius = 6.0f;
        data->AttackRadius = 1.3f;
        auto* holder = assets.Create<MeleeStateHolder>("road/Melee");
        // Borrowed from the yard's own spawner, so the enemy drops the same kind of note that the
        // yard already handles.
        const ObjectTemplate* note = yard->GetWorld()
                                         .FindObject("MoneySpawner")
                                         ->GetComponent<MoneyCollectibleSpawner>()
                                         ->ResourceToSpawn;
        // The function can run after SetUp has returned, so the local pointers are captured by
        // value; captured by reference they would dangle. The yard and the living count are
        // reached through this.
        enemy = assets.Create<ObjectTemplate>("road/Enemy", "Enemy", [=, this](GameObject& root) {
            AddEnemyBody(root, ENEMY_LAYER);
            auto& seeker = root.AddComponent<Seeker>();
            auto& animator = root.AddComponent<ScriptedEnemyAnimator>();
            auto& health = root.AddComponent<EnemyHealth>();
            auto& controller = root.AddComponent<EnemyAIController>();
            // A child of the enemy, so the notes' spawner moves along with it and they drop where
            // it dies.
            GameObject& drop = yard->GetWorld().CreateObject("Drop", &root.GetTransform());
            auto& notes = drop.AddComponent<MoneyCollectibleSpawner>();
            notes.ResourceToSpawn = note;
            // The test expects this same number on the ground and later in the player's stack.
            notes.SpawnCount = 3;
            health.OnDeath.Add(notes, &MoneyCollectibleSpawner::SpawnResource);
            // Health and controller refer to each other, so both components are added before
            // either is wired.
            health.Controller = controller.Handle<EnemyAIController>();
            health.AliveEnemyCount = alive;
            health.Animator = animator.Handle<EnemyAnimatorCore>();
            controller.Health = health.Handle<EnemyHealth>();
            controller.AISeeker = seeker.Handle<Seeker>();
            controller.PlayerLayers = 1u << PLAYER_LAYER;
            controller.TargetLayers = 1u << PLAYER_LAYER;
            controller.EnemyLayers = 1u << ENEMY_LAYER;
            controller.Animator = animator.Handle<EnemyAnimatorCore>();
            controller.ConfigData = data;
            controller.IsPlayerOutsideToBase = outside;
            controller.StateHolder = holder;
        });

        auto& turrets = world.CreateObject("Turrets").AddComponent<EnemyPointHolder>();
        GameObject& stand = world.CreateObject("Stand");
        GameObject& point = world.CreateObject("EnemyPoint");
        point.GetTransform().SetPosition({-10, 0, 8});
        turrets.Stands.push_back(stand.Handle());
        turrets.EnemyPoints.push_back(NodeOf(point));

        GameObject& spawnerObject = world.CreateObject("Spawner");
        // Kept inactive until every field is set, so activation never meets a half-wired spawner.
        spawnerObject.SetActive(false);
        spawner = &spawnerObject.AddComponent<EnemySpawner>();
        GameObject& spawnPoint = world.CreateObject("SpawnPoint");
        // About 14 units from the turret point at (-10, 0, 8), which leaves the player time to
        // walk out while the enemy marches.
        spawnPoint.GetTransform().SetPosition({0, 0, 18});
        spawner->SpawnPoints = {NodeOf(spawnPoint)};
        spawner->EnemyTemplates = {enemy};
        spawner->EnemyWeights = {1};
        spawner->AliveEnemyCount = alive;
        spawner->BaseTurretHolder = turrets.Handle<ITurretHolder>();
        spawner->TotalSpawnDurationOnAction = 1.0f;
        spawner->TotalSpawnCountOnAction = 1;
        // Default and maximum are equal, so the cap stays 1 whatever the turrets. A death would
        // free that place again, which is why the test stops the spawner once its enemy is out.
        spawner->DefaultAliveEnemyCount = 1;
        spawner->MaxAliveEnemyCount = 1;
        spawnerObject.SetActive(true);

        ArmThePlayer(world);
    }

    void TearDown() override {
        // The yard closes before its folder is deleted, so nothing in it still uses or rewrites
        // the saves.
        yard.reset();
        std::filesystem::remove_all(saves);
    }

    // Hangs a complete pistol on the player. The enemy layer is given twice: the selector's mask
    // decides what can be targeted, the weapon's what the bullets can hit. The gun is switched on
    // only after all its components are in place.
    void ArmThePlayer(World& world) {
        WeaponSo& pistol = *world.Assets().Create<WeaponSo>("road/Pistol");
        ObjectTemplate& bullet =
            *world.Assets().Create<ObjectTemplate>("road/Bullet", "Bullet", [](GameObject& root) {
                root.AddComponent<PrjMoveBhvDirectional>();
                // At speed 30 a bullet covers 60 units in 2 s, far beyond the range of 8, so it
                // does not expire on the way to its target.
                root.AddComponent<ProjectileHitController>().Lifetime = 2.0f;
            });
        pistol.FireRate = 120.0f;
        pistol.Range = 8.0f;
        pistol.Damage = 10;
        pistol.ProjectileSpeed = 30.0f;
        pistol.HitLayers = 1u << ENEMY_LAYER;
        pistol.ProjectileTemplate = &bullet;
        GameObject& gun = world.CreateObject("Pistol", &world.FindObject("Player")->GetTransform());
        gun.SetActive(false);
        gun.GetTransform().SetLocalPosition({0, 1.2f, 0});
        gun.AddComponent<TargetSelectorInSphere>().HitLayers = 1u << ENEMY_LAYER;
        auto& attack = gun.AddComponent<ProjectileAttack>();
        attack.BulletSpawnPoint = NodeOf(gun);
        attack.OwnerTransform = NodeOf(gun);
        gun.AddComponent<PlayerWeapon>().WeaponData = &pistol;
        gun.AddComponent<PlayerFireRateController>().SetActive(true);
        gun.AddComponent<AimAtTarget>();
        gun.SetActive(true);
    }

    // Plain pointers into the yard's world, set in SetUp and invalid once the yard is reset.
    IntRef* alive = nullptr;
    ObjectTemplate* enemy = nullptr;
    EnemySpawner* spawner = nullptr;
};

TEST_F(RoadOfOneEnemy, SpawnedMarchesIsShotDiesDropsNotesThatAreCarriedHomeAndPaidIntoAnArea) {
    World& world = yard->GetWorld();
    spawner->SetActive(true);
    // The spawn interval is 1 s / 1 enemy = 1 s, so 3 s leaves a margin.
    ASSERT_TRUE(yard->WaitUntil([&] { return alive->Value() == 1; }, 3.0f));
    auto* marcher = world.FindFirstObjectOfType<EnemyAIController>();
    ASSERT_NE(marcher, nullptr);
    yard->WaitUntil([&] { return marcher->CurrentStateIs(EnemyStates::BaseAttack); }, 1.0f);
    spawner->SetActive(false);  // one enemy on this road
    const Vector3 start = marcher->GetTransform().Position();
    // A condition that is never true turns WaitUntil into a plain wait. At speeds of 2 to 2.5 the
    // enemy covers 3 units or more in 1.5 s, well over the 1 asked for.
    yard->WaitUntil([] { return false; }, 1.5f);
    EXPECT_GT(Vector3::Distance(marcher->GetTransform().Position(), start), 1.0f) << "it marches";

    // The player goes out to meet it; the pistol picks it as its target and shoots it dead.
    yard->WalkTo({-6, 0, 6});
    ASSERT_TRUE(yard->WaitUntil([&] { return alive->Value() == 0; }, 15.0f));
    EXPECT_TRUE(marcher->CurrentStateIs(EnemyStates::Death));
    // Noted now, because the notes lie here and the body will later go back to the pool.
    const Vector3 fell = marcher->GetTransform().Position();
    ASSERT_TRUE(yard->WaitUntil([&] { return yard->NotesOnTheGround() == 3; }, 1.0f));

    // The notes are picked up, carried home and go into the wallet.
    const int32_t before = yard->Wallet().CountInInventory();
    ASSERT_TRUE(yard->WalkTo({fell.x, 0, fell.z}, 10.0f, 0.8f));
    ASSERT_TRUE(yard->WaitUntil([&] { return yard->NotesOnTheGround() == 0; }, 8.0f));
    // Leaving the ground and counting in the stack are separate moments, so the pile is checked
    // only after a pause.
    yard->WaitUntil([] { return false; }, 2.0f);
    EXPECT_EQ(yard->MoneyPile().CountInStack, 3);
    yard->WalkTo(EconomyYard::DELIVERY);
    ASSERT_TRUE(yard->WaitUntil([&] { return yard->MoneyPile().CountInStack == 0; }, 6.0f));
    // The pile can be empty before the last payment reaches the wallet.
    yard->WaitUntil([] { return false; }, 1.0f);
    const int32_t earned = yard->Wallet().CountInInventory() - before;
    EXPECT_GT(earned, 0);

    // Spent on the first locked area.
    yard->WalkTo(EconomyYard::AREA_1);
    // Any payment into the area brings the wallet below its total after delivery, so the area's
    // price does not matter.
    EXPECT_TRUE(yard->WaitUntil([&] { return yard->Wallet().CountInInventory() < before + earned; }, 6.0f));

    // The dead enemy went back to the pool.
    EXPECT_TRUE(yard->WaitUntil([&] { return world.Pool().IsInPool(marcher->GetGameObject()); }, 5.0f));
}

}  // namespace
}  // namespace halvorn::testing
