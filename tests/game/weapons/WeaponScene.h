#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/weapons/PlayerFireRateController.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/PrjMoveBhvDirectional.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/ProjectileHitController.h"
#include "game/weapons/TargetSelectorInSphere.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponSo.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/game/agents/TestHealth.h"

namespace halvorn::testing {

// Notes the frame of every attack it is asked for.
class CountingAttack : public WeaponAttackCore {
public:
    std::vector<uint64_t> Frames;
    void StartAttack() override { Frames.push_back(GetWorld().GetTime().FrameCount()); }
};

// The physics test floor, target dummies on the enemy layer, walls on their own layer, and a gun that
// aims along +Z from wherever it is put.
class WeaponScene : public PhysicsTest {
protected:
    static constexpr int ENEMY_LAYER = 8;
    static constexpr int WALL_LAYER = 9;
    static constexpr uint32_t ENEMIES = 1u << ENEMY_LAYER;
    static constexpr uint32_t WALLS = 1u << WALL_LAYER;

    struct Gun {
        GameObject* Object = nullptr;
        PlayerWeapon* Weapon = nullptr;
        TargetSelectorInSphere* Selector = nullptr;
        PlayerFireRateController* Fire = nullptr;
    };

    WeaponScene() { Tune(data); }

    WeaponSo& data = *world.Assets().Create<WeaponSo>("weapons/Rifle");
    float bulletLifetime = 2.0f;
    ObjectTemplate& bullet =
        *world.Assets().Create<ObjectTemplate>("templates/Bullet", "Bullet", [this](GameObject& root) {
            root.AddComponent<PrjMoveBhvDirectional>();
            root.AddComponent<ProjectileHitController>().Lifetime = bulletLifetime;
        });

    // A second weapon tuned like the first, for cases that run side by side in one world.
    WeaponSo& OtherWeapon(const std::string& name) {
        WeaponSo& other = *world.Assets().Create<WeaponSo>("weapons/" + name);
        Tune(other);
        return other;
    }

    TestHealth& Dummy(std::string name, Vector3 position) {
        GameObject& object = Box(std::move(name), position, {1, 2, 1});
        object.SetLayer(ENEMY_LAYER);
        return object.AddComponent<TestHealth>();
    }

    GameObject& Block(std::string name, Vector3 position) {
        GameObject& object = Box(std::move(name), position, {4, 2, 0.5f});
        object.SetLayer(WALL_LAYER);
        return object;
    }

    static Ref<Transform> NodeOf(GameObject& object) {
        return Ref<Transform>(&object.GetTransform(), object.GetHandleId());
    }

    // Selector, attack, weapon and fire controller, in the order each finds the ones before it. With no
    // attack given, a ProjectileAttack firing from the gun itself.
    template <class Attack = ProjectileAttack>
    Gun MakeGun(Vector3 position, WeaponSo* weapon = nullptr) {
        GameObject& object = Make("Gun");
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        Gun gun;
        gun.Object = &object;
        gun.Selector = &object.AddComponent<TargetSelectorInSphere>();
        gun.Selector->HitLayers = ENEMIES;
        auto& attack = object.AddComponent<Attack>();
        if constexpr (std::is_same_v<Attack, ProjectileAttack>) {
            attack.BulletSpawnPoint = NodeOf(object);
            attack.OwnerTransform = NodeOf(object);
        }
        gun.Weapon = &object.AddComponent<PlayerWeapon>();
        gun.Weapon->WeaponData = weapon != nullptr ? weapon : &data;
        gun.Fire = &object.AddComponent<PlayerFireRateController>();
        gun.Fire->SetActive(true);
        object.SetActive(true);
        return gun;
    }

    void Tune(WeaponSo& weapon) {
        weapon.FireRate = 120.0f;
        weapon.Range = 20.0f;
        weapon.Damage = 10;
        weapon.ProjectileSpeed = 25.0f;
        weapon.HitLayers = ENEMIES | WALLS;
        weapon.ProjectileTemplate = &bullet;
    }

    bool AllBulletsBack() {
        return _world->Pool().AvailableCount(bullet) == _world->Pool().InstanceCount(bullet);
    }
};

}  // namespace halvorn::testing
