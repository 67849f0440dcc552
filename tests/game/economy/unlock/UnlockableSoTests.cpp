/*
 * Checks how an unlockable keeps its flags in step with a save store: loading, the changes made by
 * Unlock, Lock and ResetData, and the wipe by DeleteSave, after which those three write nothing
 * more. Each test starts with an empty in-memory store and an unlockable saved under "Tent".
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/save/SaveStore.h"
#include "game/economy/unlock/UnlockableSo.h"

namespace halvorn {
namespace {

class UnlockableSoTest : public ::testing::Test {
protected:
    std::unique_ptr<SaveStore> store = SaveStore::OpenInMemory();
    UnlockableSo unlockable;

    UnlockableSoTest() { unlockable.SaveKey = "Tent"; }
};

TEST_F(UnlockableSoTest, LoadsTheSavedFlagOrElseItsDefault) {
    const struct {
        bool UnlockedByDefault;
        std::optional<bool> Saved;
        bool Unlocked;
    } cases[] = {
        {false, std::nullopt, false}, {true, std::nullopt, true}, {true, false, false}, {false, true, true}};
    for (const auto& test : cases) {
        // Without this, the flag saved by one case would still be there for the next.
        store->DeleteAll();
        // With nullopt the key stays absent, which is the only case where UnlockedByDefault
        // decides.
        if (test.Saved) store->SetBool("Tent", *test.Saved);
        unlockable.UnlockedByDefault = test.UnlockedByDefault;
        // Starting from the opposite value proves that Load sets the flag even when the result is
        // false.
        unlockable.IsUnlocked = !test.Unlocked;
        unlockable.Load(*store);
        EXPECT_EQ(unlockable.IsUnlocked, test.Unlocked)
            << "default " << test.UnlockedByDefault << ", saved " << (test.Saved ? *test.Saved : -1);
    }
}

TEST_F(UnlockableSoTest, UnlockLockAndResetSaveTheFlagAndOnlyUnlockAndResetClearTheCooldown) {
    unlockable.Lock(*store);
    EXPECT_TRUE(unlockable.IsCooldown);
    // The fallback is true, so a false result can only come from a value that was really written.
    EXPECT_FALSE(store->GetBool("Tent", true));

    unlockable.Unlock(*store);
    EXPECT_TRUE(unlockable.IsUnlocked);
    EXPECT_TRUE(unlockable.IsCooldown) << "the first unlock buys; only a repeated one ends a cooldown";
    EXPECT_TRUE(store->GetBool("Tent"));
    unlockable.Unlock(*store);
    EXPECT_FALSE(unlockable.IsCooldown);

    // Locking again starts a new cooldown, giving ResetData something to clear.
    unlockable.Lock(*store);
    unlockable.ResetData(*store);
    EXPECT_FALSE(unlockable.IsUnlocked);
    EXPECT_FALSE(unlockable.IsCooldown);
    EXPECT_FALSE(store->GetBool("Tent", true));
}

TEST_F(UnlockableSoTest, DeletingTheSaveRemovesTheAreasKeysTooAndStopsAllSaving) {
    store->SetBool("Tent", true);
    store->SetInt("Tent_PAIDCOST", 40);
    store->SetInt("Tent_WATCHEDREWARDED", 1);
    // This key shares the prefix but must survive: the wipe goes by exact key names, not by
    // whatever begins with "Tent".
    store->SetInt("TentOther", 5);
    unlockable.DeleteSave(*store);
    EXPECT_FALSE(store->HasKey("Tent"));
    EXPECT_FALSE(store->HasKey("Tent_PAIDCOST"));
    EXPECT_FALSE(store->HasKey("Tent_WATCHEDREWARDED"));
    EXPECT_TRUE(store->HasKey("TentOther"));
    EXPECT_TRUE(unlockable.IsSavingDisabled());

    // Each of these calls wrote "Tent" in the test above; after DeleteSave the key must stay gone.
    unlockable.Unlock(*store);
    unlockable.Lock(*store);
    unlockable.ResetData(*store);
    EXPECT_FALSE(store->HasKey("Tent"));
}

}  // namespace
}  // namespace halvorn
