#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/services/ServiceSlot.h"
#include "game/combat/IHittable.h"
#include "game/framework/BoolRef.h"
#include "game/player/IPlayerWeaponSource.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerAnimatorCurrentWeaponSetter.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn::testing {

// Notes every blow it takes; not a health, so it always counts as alive.
class BlowJournal : public Component, public IHittable {
public:
    struct Blow {
        float Damage;
        Vector3 Direction;
        float Force;
        DamageType Type;
    };
    std::vector<Blow> Blows;

    void GiveDamage(float damage, Vector3, Vector3 direction, float force, DamageType type) override {
        Blows.push_back({damage, direction, force, type});
    }
};

// Only the weapon number the player's animation asks for.
class FixedWeaponSource : public Component, public IPlayerWeaponSource {
public:
    int32_t Number = NO_WEAPON;
    int32_t ActiveWeaponNumber() const override { return Number; }
    AnimatorController* ActiveWeaponAnimation() const override { return nullptr; }
    const Transform* CurrentTarget() const override { return nullptr; }
};

// The weapon scene with a player whose hit animation can be watched, sound that is recorded, and
// weapons put together from any selector, attack and fire controller.
class WeaponRig : public WeaponScene {
protected:
    RecordingAudioDevice audio;
    ScopedService<AudioDevice> installedAudio{audio};
    AnimatorController& playerSet = MakePlayerSet();
    GameObject& player = Make("Player");
    FixedWeaponSource& weaponSource = player.AddComponent<FixedWeaponSource>();
    PlayerAnimationController& animation = MakeAnimation();

    template <class Selector, class Attack, class Controller>
    struct Rig {
        GameObject* Object = nullptr;
        Selector* Select = nullptr;
        Attack* Act = nullptr;
        Controller* Fire = nullptr;
    };

    // Selector, attack, weapon and controller, in the order each finds the ones before it; switched on.
    template <class Selector, class Attack, class Controller>
    Rig<Selector, Attack, Controller> MakeRig(Vector3 position) {
        GameObject& object = Make("Weapon");
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        Rig<Selector, Attack, Controller> rig;
        rig.Object = &object;
        rig.Select = &object.AddComponent<Selector>();
        rig.Select->HitLayers = ENEMIES;
        rig.Act = &object.AddComponent<Attack>();
        object.AddComponent<PlayerWeapon>().WeaponData = &data;
        rig.Fire = &object.AddComponent<Controller>();
        rig.Fire->SetActive(true);
        object.SetActive(true);
        return rig;
    }

    // TriggerHit with a plain weapon sends the katana count back to 0, so a count left at 1 shows
    // whether a frame played the hit.
    bool HitPlayedThisFrame(float step) {
        animation.KatanaAttackNumber = 1;
        Frames(1, step);
        return animation.KatanaAttackNumber == 0;
    }
    // What the minigun's hold flag says: true from TriggerHit to StopHit.
    bool MinigunHeld() const { return player.GetComponent<Animator>()->GetBool("IsMinigunShooting"); }

private:
    AnimatorController& MakePlayerSet() {
        auto& set = *world.Assets().Create<AnimatorController>("anim/TestPlayer");
        using Type = AnimatorParameterType;
        set.Parameters = {{"VectorX", Type::Float},        {"VectorZ", Type::Float},
                          {"IdleHit", Type::Bool},         {"Hit", Type::Trigger},
                          {"Weapon", Type::Int},           {"IsMinigunShooting", Type::Bool},
                          {"KatanaAttackIndex", Type::Int}};
        set.States = {{"Idle", 1.0f, true}};
        return set;
    }
    PlayerAnimationController& MakeAnimation() {
        player.AddComponent<Animator>().SetController(&playerSet);
        auto& setter = player.AddComponent<PlayerAnimatorCurrentWeaponSetter>();
        setter.WeaponSelector = weaponSource.Handle<IPlayerWeaponSource>();
        auto& added = player.AddComponent<PlayerAnimationController>();
        added.PlayerAnimatorCurrentWeaponSetter = setter.Handle<PlayerAnimatorCurrentWeaponSetter>();
        return added;
    }
};

}  // namespace halvorn::testing
