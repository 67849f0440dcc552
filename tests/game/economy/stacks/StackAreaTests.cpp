/*
 * Pins down the rules of a stack: how many items it accepts, which slot each one gets, in what
 * order they leave and where its capacity comes from. Items fill the slots from the bottom, and
 * the limit is the smaller of the provider's capacity and the number of slots. Taking an item
 * changes the count and raises a callback but leaves the item's parent alone, so the caller has to
 * move it. The last two tests replace the fixed capacity with providers that read upgrade data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/stacks/CapacityProviderMoneyStack.h"
#include "game/economy/stacks/CapacityProviderUpgradeData.h"
#include "game/economy/stacks/DeliveryArea.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/framework/BoolRef.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

class StackAreaTest : public StackScene {
protected:
    // Listens to a stack's callbacks.
    struct Calls {
        int Added = 0;
        int Removed = 0;
    };
    // The callbacks hold a reference to `calls`, so it must outlive later changes to the stack.
    static Calls& Listen(StackArea& area, Calls& calls) {
        area.OnStackAdded.Subscribe([&calls] { ++calls.Added; });
        area.OnStackRemoved.Subscribe([&calls] { ++calls.Removed; });
        return calls;
    }
    static Transform* Slot(const StackArea& area, size_t index) { return area.Points[index].Get(); }
};

TEST_F(StackAreaTest, TakesItemsUpToTheSmallerOfCapacityAndSlots) {
    struct Case {
        int Slots;
        int32_t Capacity;
        bool HasProvider;
        int Accepted;
        int32_t EmptySpaceWhenDone;
    };
    const std::vector<Case> cases = {
        {5, 3, true, 3, 0},      // the provider's limit
        {3, 8, true, 3, 0},      // more promised than there are slots: full once every slot is taken
        {4, 0, true, 0, 0},      // nothing allowed
        {4, 0, false, 0, -999},  // no provider: always full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slots " + std::to_string(c.Slots) + ", capacity " + std::to_string(c.Capacity));
        auto& area = Stack<DeliveryArea>("Box", c.Slots, c.Capacity);
        // The provider component stays on the object; clearing the reference is enough to leave
        // the stack without a limit to read.
        if (!c.HasProvider) area.CapacityProvider = Ref<StackCapacityProvider>();
        int accepted = 0;
        // Two tries more than there are slots, so a refusal is seen even where the slots are the
        // limit. With 3 slots and capacity 8, five tries give 3 accepted, and the empty space is
        // then 0 and not 5.
        for (int i = 0; i < c.Slots + 2; ++i) accepted += area.AddToStack(Spawn(bullet)) ? 1 : 0;
        EXPECT_EQ(accepted, c.Accepted);
        EXPECT_EQ(area.CountInStack, c.Accepted);
        EXPECT_EQ(area.EmptySpace(), c.EmptySpaceWhenDone);
        EXPECT_TRUE(area.IsFull());
        EXPECT_EQ(area.FirstEmptyPoint(), nullptr);
    }
}

TEST_F(StackAreaTest, ItemsJoinBottomUpAndLeaveFromTheTop) {
    auto& area = Stack<PlayerStackArea>("Pile", 4, 4);
    Calls calls;
    Listen(area, calls);
    EXPECT_EQ(area.GetFromStack(), nullptr) << "an empty stack gives nothing";
    EXPECT_EQ(calls.Removed, 0);

    std::vector<ResourceObject*> items;
    for (int i = 0; i < 3; ++i) {
        // Spawned away from the slots, so the position check below shows that AddToStack changes
        // the parent without moving the item in the world.
        items.push_back(&Spawn(bullet, {1, 2, 3}));
        EXPECT_EQ(area.FirstEmptyPoint(), Slot(area, static_cast<size_t>(i)));
        ASSERT_TRUE(area.AddToStack(*items.back()));
        EXPECT_EQ(items.back()->GetTransform().Parent(), Slot(area, static_cast<size_t>(i)));
        EXPECT_EQ(items.back()->GetTransform().Position(), (Vector3{1, 2, 3})) << "it keeps its place";
    }
    EXPECT_EQ(calls.Added, 3);

    EXPECT_EQ(area.GetFromStack(), items[2]);
    EXPECT_EQ(area.GetFromStack(), items[1]);
    EXPECT_EQ(area.CountInStack, 1);
    EXPECT_EQ(calls.Removed, 2);
    EXPECT_EQ(items[1]->GetTransform().Parent(), Slot(area, 1)) << "the caller re-parents what it took";
}

TEST_F(StackAreaTest, AddResourceFliesTheItemIntoTheSlotItTook) {
    auto& area = Stack<DeliveryArea>("Box", 2, 2, {0, 0, 0});
    ResourceObject& first = Spawn(bullet, {0, 0, 4});
    ResourceObject& second = Spawn(bullet, {0, 0, 4});
    ResourceObject& refused = Spawn(bullet, {0, 0, 4});
    ASSERT_TRUE(area.AddResource(first));
    ASSERT_TRUE(area.AddResource(second));
    EXPECT_FALSE(area.AddResource(refused));
    EXPECT_FALSE(refused.IsFlying()) << "an item that does not fit is left as it was";
    EXPECT_EQ(refused.GetTransform().Parent(), nullptr);

    // Hop, homing and a margin: 0.1 + 0.2 + 0.1 = 0.4 s, after which the flight must be over.
    Seconds(ITEM_HOP_TIME + ITEM_MOVE_TIME + 0.1f);
    EXPECT_FALSE(second.IsFlying());
    EXPECT_EQ(second.GetTransform().Parent(), Slot(area, 1));
    // Slots are 0.1 apart, so the tolerance is no wider than the gap to the neighbouring slot.
    EXPECT_LT((second.GetTransform().Position() - Slot(area, 1)->Position()).Length(), 0.1f);
}

TEST_F(StackAreaTest, TakingEverythingGivesTheItemsBottomFirstAndEmptiesTheStack) {
    auto& area = Stack<PlayerStackArea>("Pile", 5, 5);
    std::vector<Ref<ResourceObject>> added = Fill(area, note, 3);
    Calls calls;
    Listen(area, calls);

    // The order is the reverse of repeated GetFromStack calls, which would give the top item
    // first. The removed callback is still raised once per item.
    std::vector<ResourceObject*> taken = area.GetAllResourcesInStack();
    ASSERT_EQ(taken.size(), 3u);
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i], added[i].Get());
        EXPECT_EQ(taken[i]->GetTransform().Parent(), Slot(area, i));
    }
    EXPECT_EQ(area.CountInStack, 0);
    EXPECT_EQ(calls.Removed, 3);
}

TEST_F(StackAreaTest, TheTopSlotOfAFullStackIsTheLastUsableSlotOrNone) {
    struct Case {
        int Slots;
        int32_t Capacity;
        int TopSlot;  // -1: none
    };
    // The index is the smaller of slots and capacity, less one: 5 slots with capacity 3 give slot
    // 2, and so do 3 slots with capacity 8. A capacity of zero or below leaves no usable slot. The
    // stacks stay empty here, so the answer does not depend on what they hold.
    const std::vector<Case> cases = {{5, 3, 2}, {3, 8, 2}, {4, 0, -1}, {4, -999, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slots " + std::to_string(c.Slots) + ", capacity " + std::to_string(c.Capacity));
        auto& area = Stack<PlayerStackArea>("Pile", c.Slots, c.Capacity);
        EXPECT_EQ(area.GetMaxStackPoint(),
                  c.TopSlot < 0 ? nullptr : Slot(area, static_cast<size_t>(c.TopSlot)));
    }
}

TEST_F(StackAreaTest, AMissingSlotIsReportedAndRefusesTheItem) {
    auto& area = Stack<DeliveryArea>("Box", 2, 2);
    // Slot 0 is intact, so the first item still goes in and the gap is met only by the second. The
    // refused item must be neither counted nor parented.
    area.Points[1] = Ref<Transform>();
    LogCapture log;
    ResourceObject& second = Spawn(bullet);
    EXPECT_TRUE(area.AddResource(Spawn(bullet)));
    EXPECT_FALSE(area.AddResource(second));
    EXPECT_EQ(area.CountInStack, 1);
    EXPECT_EQ(second.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains("slot 1 of Points is not set"));
}

TEST_F(StackAreaTest, OnlyOneBulletWhileTheCarryIsRestrictedAndHeldItemsStay) {
    UpgradableSo& carry = *assets.Create<UpgradableSo>("upgrades/BulletCarry");
    carry.ValueDetails.UseType = IncrementType::Linear;
    carry.ValueDetails.BaseValueLinear = 8.9;  // truncated to 8
    BoolRef& onlyOne = *assets.Create<BoolRef>("player/CarryOnlyOneBullet", true);

    GameObject& object = Inactive("BulletPile");
    // The fixed capacity of 0 is a placeholder that the upgrade provider replaces before the
    // object is activated.
    auto& pile = AddStack<PlayerStackArea>(object, 10, 0);
    auto& provider = object.AddComponent<CapacityProviderUpgradeData>();
    provider.UpgradeData = &carry;
    provider.CarryOnlyOneBullet = &onlyOne;
    pile.CapacityProvider = provider.Handle<StackCapacityProvider>();
    object.SetActive(true);
    EXPECT_FALSE(onlyOne.Value()) << "the provider starts the restriction off when it is made";
    EXPECT_EQ(pile.Capacity(), 8);

    Fill(pile, bullet, 5);
    onlyOne.SetValue(true);
    // The capacity drops to 1 while 5 bullets are held. The stack is then over its limit and
    // refuses more, but it sheds nothing; the limit shows once the pile is empty, when one bullet
    // fits and a second does not.
    EXPECT_EQ(pile.Capacity(), 1);
    EXPECT_FALSE(pile.AddToStack(Spawn(bullet)));
    EXPECT_EQ(pile.CountInStack, 5) << "what is held stays";
    for (int i = 0; i < 5; ++i) pile.GetFromStack();
    EXPECT_TRUE(pile.AddToStack(Spawn(bullet)));
    EXPECT_FALSE(pile.AddToStack(Spawn(bullet)));
}

TEST_F(StackAreaTest, TheMoneyPileGrowsWithTheBulletCarryLevel) {
    UpgradableSo& bulletCarry = *assets.Create<UpgradableSo>("upgrades/BulletCarry");
    bulletCarry.ValueDetails.ManualValues = {2, 4, 6, 8};
    UpgradableSo& moneyCarry = *assets.Create<UpgradableSo>("upgrades/MoneyCarry");
    moneyCarry.ValueDetails.ManualValues = {10, 20, 30, 40};
    bulletCarry.SetLevel(3);
    moneyCarry.SetLevel(1);

    GameObject& object = Inactive("MoneyPile");
    auto& pile = AddStack<PlayerStackArea>(object, 40, 0);
    auto& provider = object.AddComponent<CapacityProviderMoneyStack>();
    provider.BulletCarryCapacityData = &bulletCarry;
    provider.MoneyCarryCapacityData = &moneyCarry;
    pile.CapacityProvider = provider.Handle<StackCapacityProvider>();
    object.SetActive(true);

    // Levels count from one and the bullet track's level picks the entry in the money track:
    // bullet level 3 gives the third value, 30. Raising the money track to level 4 would give 40
    // if its own level counted, and bullet level 2 gives 20.
    EXPECT_EQ(pile.Capacity(), 30);
    moneyCarry.SetLevel(4);
    EXPECT_EQ(pile.Capacity(), 30) << "the money track's own level is not used";
    bulletCarry.SetLevel(2);
    EXPECT_EQ(pile.Capacity(), 20);
}

}  // namespace
}  // namespace halvorn::testing
