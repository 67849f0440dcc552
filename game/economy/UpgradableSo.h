#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/events/Event.h"
#include "game/economy/IncrementalValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class IntRef;
class ResourceSo;
class SaveStore;

// From upgrade level `UpgradeLevel` on, the player needs base `BaseLevel` (see RequiredBaseLevelAtLevel).
struct LockUpgradeByBase {
    int32_t UpgradeLevel = 0;
    int32_t BaseLevel = 0;

    static void Reflect(TypeBuilder<LockUpgradeByBase>& builder);
};

// A number the player can improve (move speed, health, a weapon's damage): a saved level, and two tables
// that turn the level into the current value and into the price of the next level.
//
// An asset knows no world, so everything that reads or writes the saved level takes the world's save
// store as an argument: the caller is always a scene object that has one at hand, and no asset keeps a
// store that a later world may have replaced.
class UpgradableSo : public DataAsset {
public:
    // The currency of the price.
    ResourceSo* ResourceType = nullptr;
    // After every level change; the asset is shared, so every reader hears of a new level at once.
    Event<> OnLevelChanged;
    bool EditSaveKey = false;
    std::string UniqueSaveKey;
    std::string Name;
    // The sprite the panels show next to the name.
    std::string Icon;
    int32_t DefaultLevel = 1;
    int32_t MaximumLevel = 9999;
    bool IsLockByBaseLevel = false;
    // Ascending by UpgradeLevel.
    std::vector<LockUpgradeByBase> LockByBaseLevel;
    GameEvent* UpgradeEvent = nullptr;
    IntRef* CurrentGameLevel = nullptr;
    IncrementalValue CostDetails;
    IncrementalValue ValueDetails;

    static constexpr std::string_view LEVEL_KEY_SUFFIX = "_Level";

    static void Reflect(TypeBuilder<UpgradableSo>& builder);

    int32_t Level() const { return _level; }
    void SetLevel(int32_t level);

    double CurrentValue() const { return ValueDetails.GetValueOnLevel(_level); }
    double BaseValue() const { return ValueDetails.GetValueOnLevel(1); }
    double GetValueOnLevel(int32_t level) const { return ValueDetails.GetValueOnLevel(level); }
    // The price of going from Level to Level + 1.
    double UpgradeCost() const { return CostDetails.GetValueOnLevel(_level); }
    double UpgradeCostAtLevel(int32_t level) const { return CostDetails.GetValueOnLevel(level); }
    bool IsMaxedOut() const { return _level >= MaximumLevel; }
    // Without a CurrentGameLevel the base level reads as 0, so only ungated levels can be bought.
    bool IsBuyable() const;
    // 0 when the upgrade is never gated, also when it is marked as gated but lists no gate.
    int32_t RequiredBaseLevelAtLevel(int32_t level) const;

    void Upgrade(SaveStore& store);
    void UpgradeToMax(SaveStore& store);
    void ResetData(SaveStore& store);

    std::string SaveKey() const { return UniqueSaveKey + std::string(LEVEL_KEY_SUFFIX); }
    // The saved level, or DefaultLevel when none is saved. A saved level below 0 reads as 0 and one above
    // MaximumLevel as MaximumLevel, both logged: past the top the tables would extrapolate to values no
    // one balanced. OnLevelChanged is called when the level read differs from the one held.
    void Load(const SaveStore& store);
    void Save(SaveStore& store) const;
    // Also switches saving off for the rest of the run, so that a later save point cannot write the
    // wiped level back.
    void DeleteSave(SaveStore& store);
    bool IsSavingDisabled() const { return _isDontSave; }

private:
    void RaiseLevelUp(SaveStore& store);
    // For every level change made by the player or the cheats; loading does not report.
    void ReportLevelChange() const;

    int32_t _level = 1;
    bool _isDontSave = false;
};

}  // namespace halvorn
