/*
 * Keeps the bought flag of one purchasable thing and mirrors it in the save store. Load sets the
 * flag at startup, and Unlock, Lock and ResetData change the state and then go through Save, which
 * DeleteSave turns off.
 */
#include "game/economy/unlock/UnlockableSo.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/IntRef.h"

namespace halvorn {

void UnlockableSo::Load(const SaveStore& store) {
    if (SaveKey.empty()) {
        Log::Warning("Unlockable " + Path() +
                     " has no SaveKey; its state is saved under \"\", which every "
                     "other such unlockable shares");
    }
    // The default goes in first and a stored value replaces it, so a saved false wins over
    // UnlockedByDefault.
    IsUnlocked = UnlockedByDefault;
    if (store.HasKey(SaveKey)) IsUnlocked = store.GetBool(SaveKey);
}

// The first call buys; a call on something already bought ends its cooldown instead. The buying
// call leaves IsCooldown as it was.
void UnlockableSo::Unlock(SaveStore& store) {
    if (IsUnlocked) {
        IsCooldown = false;
    } else {
        IsUnlocked = true;
    }
    Save(store);
}

void UnlockableSo::Lock(SaveStore& store) {
    IsCooldown = true;
    Save(store);
}

// Stores an explicit false, so UnlockedByDefault does not bring the thing back on the next Load.
void UnlockableSo::ResetData(SaveStore& store) {
    IsUnlocked = false;
    IsCooldown = false;
    Save(store);
}

void UnlockableSo::DeleteSave(SaveStore& store) {
    store.DeleteKey(SaveKey);
    store.DeleteKey(PaidCostSaveKey());
    store.DeleteKey(WatchedRewardedSaveKey());
    _isDontSave = true;
}

void UnlockableSo::Save(SaveStore& store) const {
    if (_isDontSave) return;
    store.SetBool(SaveKey, IsUnlocked);
}

void UnlockableSo::Reflect(TypeBuilder<UnlockableSo>& builder) {
    builder.Field("ResourceType", &UnlockableSo::ResourceType)
        .Field("UnlockCost", &UnlockableSo::UnlockCost)
        .Field("IsDependentOnBaseLevel", &UnlockableSo::IsDependentOnBaseLevel)
        .Field("UnlockedByDefault", &UnlockableSo::UnlockedByDefault)
        .Field("BaseLevel", &UnlockableSo::BaseLevel)
        .Field("RequiredBaseLevel", &UnlockableSo::RequiredBaseLevel)
        .Field("SaveKey", &UnlockableSo::SaveKey);
}

}  // namespace halvorn
