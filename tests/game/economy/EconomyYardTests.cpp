/*
 * Plays the economy end to end in a simulated yard: money thrown out in the field is carried home,
 * fills the wallet and pays for an area, then for a speed upgrade. FetchOneSpawn does the carrying
 * twice, and DistanceInOneSecond measures the player before and after the upgrade. A second yard
 * on the same save folder then has to show the same wallet, area and upgrade level.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/framework/FloatRef.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/game/economy/EconomyYard.h"

namespace halvorn::testing {
namespace {

constexpr int32_t NOTES_PER_SPAWN = 10;
constexpr int32_t BANKNOTE_VALUE = 5;

// Walks the stick toward +x for one second and says how far the player got.
float DistanceInOneSecond(EconomyYard& yard) {
    const Vector3 start = yard.PlayerPosition();
    // The goal lies 20 units off, so the walk is meant to run out of time; its result is ignored
    // and the distance covered is what counts.
    yard.WalkTo(start + Vector3{20, 0, 0}, 1.0f);
    return (yard.PlayerPosition() - start).Length();
}

// Expects an empty pile on entry, as it waits for exactly NOTES_PER_SPAWN notes, and leaves it
// empty again. It returns void because ASSERT_TRUE needs that.
void FetchOneSpawn(EconomyYard& yard) {
    ASSERT_TRUE(yard.WalkTo(EconomyYard::FIELD));
    yard.SpawnMoney();
    ASSERT_TRUE(yard.WaitUntil([&] { return yard.MoneyPile().CountInStack == NOTES_PER_SPAWN; }, 8.0f))
        << "the magnet put " << yard.MoneyPile().CountInStack << " notes on the pile";
    EXPECT_EQ(yard.NotesOnTheGround(), 0);
    yard.Frames(100);  // the last ones are still flying onto the back
    ASSERT_TRUE(yard.WalkTo(EconomyYard::DELIVERY));
    ASSERT_TRUE(yard.WaitUntil([&] { return yard.MoneyPile().CountInStack == 0; }, 5.0f));
}

TEST(EconomyYardTest, MoneyFromTheFieldBuysAnAreaAndAFasterPlayerAndBothSurviveARestart) {
    TempDirectory save;
    int32_t walletAtTheEnd = 0;
    {
        // The block ends this yard before the second one opens the same folder.
        EconomyYard yard(save.Path());
        ASSERT_TRUE(yard.Report().Empty()) << yard.Report().ToString();
        yard.Frames(2);
        EXPECT_FALSE(yard.IsActive("Turret1"));

        FetchOneSpawn(yard);
        EXPECT_EQ(yard.Wallet().CountInInventory(), NOTES_PER_SPAWN * BANKNOTE_VALUE);

        ASSERT_TRUE(yard.WalkTo(EconomyYard::AREA_1));
        ASSERT_TRUE(yard.WaitUntil([&] { return yard.Area(1).IsUnlock(); }, 6.0f));
        EXPECT_EQ(yard.Wallet().CountInInventory(), 0);
        EXPECT_TRUE(yard.IsActive("Turret1"));
        EXPECT_FALSE(yard.IsActive("Turret2"));

        FetchOneSpawn(yard);
        const float slowDistance = DistanceInOneSecond(yard);
        ASSERT_TRUE(yard.WalkTo(EconomyYard::UPGRADE_AREA));
        yard.Frames(20);
        ASSERT_TRUE(yard.PressBuyUpgrade());
        EXPECT_EQ(yard.MoveSpeed().Level(), 2);
        // The second haul of 50 less the upgrade's price of 20 leaves 30.
        EXPECT_EQ(yard.Wallet().CountInInventory(), NOTES_PER_SPAWN * BANKNOTE_VALUE - 20);
        ASSERT_TRUE(yard.WalkTo(EconomyYard::FIELD));
        EXPECT_GT(DistanceInOneSecond(yard), slowDistance * 1.3f);
        walletAtTheEnd = yard.Wallet().CountInInventory();
    }

    EconomyYard again(save.Path());
    ASSERT_TRUE(again.Report().Empty()) << again.Report().ToString();
    again.Frames(2);
    EXPECT_TRUE(again.Area(1).IsUnlock());
    EXPECT_TRUE(again.IsActive("Turret1"));
    EXPECT_FALSE(again.Area(2).IsUnlock());
    EXPECT_EQ(again.Wallet().CountInInventory(), walletAtTheEnd);
    EXPECT_EQ(again.MoveSpeed().Level(), 2);
}

}  // namespace
}  // namespace halvorn::testing
