#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/services/ServiceSlot.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerAnimatorCurrentWeaponSetter.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/WeaponSelector.h"
#include "game/weapons/WeaponSo.h"
#include "tests/game/weapons/TargetDummy.h"

namespace halvorn::testing {

// The game's own content folder, read as the game reads it.
ContentSource GameContent();

// A player built from the game's content as a player template would build it: a body on a floor, the
// game's animator and weapon pose sets, and the player's weapons template hung under it and wired
// through the instance's overrides. Target dummies go on the enemy layer wherever a test puts them.
// The player stands at the origin facing +Z, outside the base and alive.
class PlayerWeaponsScene : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    PlayerWeaponsScene();
    ~PlayerWeaponsScene() override;

    TargetDummy& Dummy(const std::string& name, Vector3 position, Vector3 size = {0.9f, 2.0f, 0.9f});

    // Equips weapon `index` through the selector as the developer panel does, gives the player its pose
    // set as the base door does on the way out, and switches firing on.
    PlayerWeapon& Equip(int index);
    void StopFiring() { selector->SetActiveCurrentWeapon(false); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Tick(FRAME);
    }
    void Seconds(float seconds) { world->Advance(seconds, FRAME); }
    float Now() const { return static_cast<float>(world->GetTime().GameTime()); }

    // Whether every instance the pool has made of the weapon's projectile is back in the pool.
    bool AllProjectilesBack(const WeaponSo& weapon);

    RecordingAudioDevice audio;
    ScopedService<AudioDevice> installedAudio{audio};
    TypeRegistry registry;
    ContentReport report;
    ProjectSettings settings;
    std::optional<World> world;
    WeaponSelector* selector = nullptr;
    PlayerAnimationController* animation = nullptr;
    PlayerAnimatorCurrentWeaponSetter* poseSetter = nullptr;
};

}  // namespace halvorn::testing
