#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/content/ContentReport.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

namespace halvorn {

class InventoryElement;
class PlayerStackArea;
class UnlockArea;
class UpgradableSo;

namespace testing {

// The small yard of tests/game/economy/yard: a field where money is thrown out, the player with its money
// pile and magnet, a delivery trigger at home, two unlock areas guarding turrets, and a move-speed upgrade
// area with its panel. The world saves into `saveDirectory`, so a second yard on the same folder is the
// game started again. The driver plays it as a player would, through the on-screen joystick.
class EconomyYard {
public:
    static constexpr float FRAME = 1.0f / 50.0f;
    static constexpr Vector3 FIELD{0, 0, 14};
    static constexpr Vector3 DELIVERY{0, 0, -5};
    static constexpr Vector3 AREA_1{6, 0, 0};
    static constexpr Vector3 AREA_2{-6, 0, 0};
    static constexpr Vector3 UPGRADE_AREA{6, 0, 7};

    explicit EconomyYard(const std::filesystem::path& saveDirectory);
    ~EconomyYard();
    EconomyYard(const EconomyYard&) = delete;
    EconomyYard& operator=(const EconomyYard&) = delete;

    World& GetWorld() { return *_world; }
    // Called after every frame the driver runs.
    std::function<void()> AfterFrame;
    // Problems of the content load; empty when the yard loaded cleanly.
    const ContentReport& Report() const { return _report; }

    InventoryElement& Wallet() const;
    PlayerStackArea& MoneyPile() const;
    UnlockArea& Area(int number) const;
    UpgradableSo& MoveSpeed();
    bool IsActive(const std::string& objectName) const;
    Vector3 PlayerPosition() const;
    int32_t NotesOnTheGround();

    void Frames(int count);
    // Steers the stick toward `target` until the player is within `within` of it (on the ground plane),
    // then lets go; false if `maxSeconds` of game time passed first.
    bool WalkTo(Vector3 target, float maxSeconds = 20.0f, float within = 0.4f);
    // Lets go of the stick and waits until `done` holds, checked every frame; false on timeout.
    bool WaitUntil(const std::function<bool()>& done, float maxSeconds);

    // Throws a handful of notes out in the field.
    void SpawnMoney();
    // Presses the buy button of the open upgrade panel's first row; false if there is none.
    bool PressBuyUpgrade();

    // One round of play: fetch money from the field, bring it home, then spend what the wallet holds on
    // the first locked area, or else on the speed upgrade.
    void PlayRound();

private:
    void Push(Vector2 axes);
    void ReleaseStick();

    TypeRegistry _registry;
    ProjectSettings _settings;
    ContentReport _report;
    std::optional<World> _world;
    bool _stickDown = false;
};

}  // namespace testing
}  // namespace halvorn
