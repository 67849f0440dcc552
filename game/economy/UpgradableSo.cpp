/*
 * Keeps the level of an upgradable asset, checks it against the base level gates and moves it to
 * and from the save store. Load brings in the stored level, Upgrade and UpgradeToMax raise it
 * through RaiseLevelUp, and ResetData takes it back to 1. These paths end in OnLevelChanged when
 * the level has changed, and the raising and resetting ones save and report first. The store is
 * passed into each call and never kept.
 */
#include "game/economy/UpgradableSo.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "game/services/AnalyticsEvents.h"

namespace halvorn {

// Takes the level as it is, without clamping, saving or reporting; Load limits the value before it
// calls this.
void UpgradableSo::SetLevel(int32_t level) {
    _level = level;
    OnLevelChanged.Invoke();
}

bool UpgradableSo::IsBuyable() const {
    const int32_t baseLevel = CurrentGameLevel != nullptr ? CurrentGameLevel->Value() : 0;
    return baseLevel >= RequiredBaseLevelAtLevel(_level);
}

// With gates {5, base 2} and {10, base 3}: level 4 lies below the first gate and needs base 1,
// levels 5 and 6 need 2, levels 7 to 11 need 3, and from 12 on no gate matches, so the last one's
// 3 stays in force.
int32_t UpgradableSo::RequiredBaseLevelAtLevel(int32_t level) const {
    // Marked as gated but without a gate: nothing to wait for, the same as not gated.
    if (!IsLockByBaseLevel || LockByBaseLevel.empty()) return 0;
    if (level < LockByBaseLevel.front().UpgradeLevel) return 1;
    const int64_t previous = static_cast<int64_t>(level) - 1;
    const auto gate =
        std::find_if(LockByBaseLevel.begin(), LockByBaseLevel.end(),
                     [previous](const LockUpgradeByBase& lock) { return lock.UpgradeLevel >= previous; });
    return gate != LockByBaseLevel.end() ? gate->BaseLevel : LockByBaseLevel.back().BaseLevel;
}

// Takes no payment and does not ask IsBuyable; the maximum level is the only limit here, so price
// and gate are the caller's to check.
void UpgradableSo::Upgrade(SaveStore& store) {
    if (_level >= MaximumLevel) return;
    _level += 1;
    RaiseLevelUp(store);
}

void UpgradableSo::UpgradeToMax(SaveStore& store) {
    if (_level >= MaximumLevel) return;
    _level = MaximumLevel;
    RaiseLevelUp(store);
}

// The new level must already be set. Listeners of UpgradeEvent run before it is saved, those of
// OnLevelChanged after.
void UpgradableSo::RaiseLevelUp(SaveStore& store) {
    if (UpgradeEvent != nullptr) UpgradeEvent->Raise();
    Save(store);
    ReportLevelChange();
    OnLevelChanged.Invoke();
}

void UpgradableSo::ResetData(SaveStore& store) {
    // Goes to 1 whatever DefaultLevel says, and raises no UpgradeEvent, because a reset is not an
    // upgrade.
    _level = 1;
    Save(store);
    ReportLevelChange();
    OnLevelChanged.Invoke();
}

void UpgradableSo::ReportLevelChange() const {
    const int32_t baseLevel = CurrentGameLevel != nullptr ? CurrentGameLevel->Value() : 0;
    AnalyticsEvents::Upgraded(UniqueSaveKey, baseLevel, _level);
}

void UpgradableSo::Load(const SaveStore& store) {
    const std::string key = SaveKey();
    if (UniqueSaveKey.empty()) {
        Log::Warning("Upgradable value " + Path() + " has no UniqueSaveKey; its level is saved under \"" +
                     key + "\", which every other such value shares");
    }
    int32_t level = store.GetIntAtLeast(key, DefaultLevel, 0);
    // A negative maximum is not applied, since it would push the level below the floor of 0 set
    // just above.
    if (level > MaximumLevel && MaximumLevel >= 0) {
        Log::Warning("Saved level " + FormatInt(level) + " under \"" + key +
                     "\" is above the maximum level " + FormatInt(MaximumLevel) + " of " + Path() +
                     "; it reads as the maximum");
        level = MaximumLevel;
    }
    // The asset may already hold this level, as a fresh one holds 1; then the listeners are not
    // called.
    if (level == _level) return;
    SetLevel(level);
}

void UpgradableSo::Save(SaveStore& store) const {
    if (_isDontSave) return;
    store.SetInt(SaveKey(), _level);
}

void UpgradableSo::DeleteSave(SaveStore& store) {
    _isDontSave = true;
    store.DeleteKey(SaveKey());
}

void LockUpgradeByBase::Reflect(TypeBuilder<LockUpgradeByBase>& builder) {
    builder.Field("UpgradeLevel", &LockUpgradeByBase::UpgradeLevel)
        .Field("BaseLevel", &LockUpgradeByBase::BaseLevel);
}

void UpgradableSo::Reflect(TypeBuilder<UpgradableSo>& builder) {
    builder.Field("ResourceType", &UpgradableSo::ResourceType)
        .Field("EditSaveKey", &UpgradableSo::EditSaveKey)
        .Field("UniqueSaveKey", &UpgradableSo::UniqueSaveKey)
        .Field("Name", &UpgradableSo::Name)
        .Field("Icon", &UpgradableSo::Icon)
        .Field("DefaultLevel", &UpgradableSo::DefaultLevel)
        .Field("MaximumLevel", &UpgradableSo::MaximumLevel)
        .Field("IsLockByBaseLevel", &UpgradableSo::IsLockByBaseLevel)
        .Field("LockByBaseLevel", &UpgradableSo::LockByBaseLevel)
        .Field("UpgradeEvent", &UpgradableSo::UpgradeEvent)
        .Field("CurrentGameLevel", &UpgradableSo::CurrentGameLevel)
        .Field("CostDetails", &UpgradableSo::CostDetails)
        .Field("ValueDetails", &UpgradableSo::ValueDetails);
}

}  // namespace halvorn
