#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class IntRef;
class ResourceSo;
class SaveStore;

// One purchasable thing (a building, a turret, a worker): whether it is bought, its price and currency.
// Saved as a bool under SaveKey; the unlock area that sells it keeps its payment under the derived keys.
class UnlockableSo : public DataAsset {
public:
    static constexpr std::string_view PAID_COST_SUFFIX = "_PAIDCOST";
    static constexpr std::string_view WATCHED_REWARDED_SUFFIX = "_WATCHEDREWARDED";

    bool IsUnlocked = false;
    // Set by Lock(), cleared by Unlock() and ResetData(); not saved.
    bool IsCooldown = false;
    ResourceSo* ResourceType = nullptr;
    int32_t UnlockCost = 0;
    bool IsDependentOnBaseLevel = false;
    bool UnlockedByDefault = false;
    IntRef* BaseLevel = nullptr;
    int32_t RequiredBaseLevel = 0;
    std::string SaveKey;

    static void Reflect(TypeBuilder<UnlockableSo>& builder);

    const std::string& SaveKeyAccess() const { return SaveKey; }
    std::string PaidCostSaveKey() const { return SaveKey + std::string(PAID_COST_SUFFIX); }
    std::string WatchedRewardedSaveKey() const { return SaveKey + std::string(WATCHED_REWARDED_SUFFIX); }

    void Load(const SaveStore& store);
    void Unlock(SaveStore& store);
    void Lock(SaveStore& store);
    void ResetData(SaveStore& store);
    // Deletes the flag and the area's two payment keys, and switches saving off for the rest of the
    // run, for the flag and for the area (which asks IsSavingDisabled), so nothing writes them back.
    void DeleteSave(SaveStore& store);
    bool IsSavingDisabled() const { return _isDontSave; }

private:
    void Save(SaveStore& store) const;

    bool _isDontSave = false;
};

}  // namespace halvorn
