/*
 * Tests how magnets take notes into a wallet or onto a stack. A magnet searches its radius, walks
 * the hits from the nearest outwards and stops at the first one it cannot take, so the notes
 * behind that one wait too. Most tests place a magnet and a row of notes, run two frames, and
 * compare the notes' collectible flags with the wallet or stack count. The remaining tests cover
 * the gate that shuts a magnet, taking by contact instead of by search, and the memory use of a
 * search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/resources/MagnetToInventory.h"
#include "game/economy/resources/MoneyMagnetToStackArea.h"
#include "game/economy/resources/PlayerMoneyMagnetToInventory.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/services/RemoteManager.h"
#include "tests/game/economy/resources/ResourceScene.h"
#include "tests/support/AllocationCounter.h"

namespace halvorn {
namespace {

using testing::ResourceScene;

// Counts the calls of the magnet's response list.
class CollectCounter : public Component {
public:
    int Calls = 0;
    void Count() { ++Calls; }
};

class ResourceMagnetTest : public ResourceScene {
protected:
    // Set by Magnet() for inventory magnets only; it stays null in a test that uses just a stack
    // magnet. After ResetWorld it must not be read until Magnet() has run again.
    InventoryElement* wallet = nullptr;

    template <class M>
    M& Magnet(Vector3 at = {0, 0, 0}) {
        GameObject& object = Make("Magnet");
        object.GetTransform().SetPosition(at);
        auto& magnet = object.AddComponent<M>();
        magnet.ResourceData = &money;
        magnet.CollectibleResourceLayer = COLLECTIBLE_MASK;
        magnet.Radius = 2.0f;
        magnet.PlayerIsAlive = &alive;
        // Magnets that do not derive from MagnetToInventory skip this branch at compile time, so
        // they need no InventoryElementController member.
        if constexpr (std::is_base_of_v<MagnetToInventory, M>) {
            wallet = &Element(Owner(), money, "Money");
            magnet.InventoryElementController = wallet->Handle<InventoryElement>();
        }
        return magnet;
    }
    // Slot i sits 0.1 * i above the pile. With the default of 10 slots and a smaller capacity, it
    // is the capacity that limits the stack, not a lack of slots.
    PlayerStackArea& Pile(int32_t capacity, int slots = 10) {
        GameObject& object = Make("Pile");
        object.GetTransform().SetPosition({0, 1, -1});
        auto& provider = object.AddComponent<CapacityProviderManual>();
        provider.Capacity = capacity;
        auto& pile = object.AddComponent<PlayerStackArea>();
        pile.CapacityProvider = provider.Handle<StackCapacityProvider>();
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = Make("Slot", object);
            slot.GetTransform().SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
            pile.Points.push_back(Ref<Transform>(&slot.GetTransform(), slot.GetHandleId()));
        }
        return pile;
    }
    // Notes along +z, the nearest first: the order the magnet's search gives them.
    std::vector<ResourceObject*> Row(int count, float from = 0.3f) {
        // Note i lies at from + 0.3 * i, so five notes from the default start reach z = 1.5, still
        // inside the magnet's radius of 2. Longer rows need a check against that radius.
        std::vector<ResourceObject*> notes;
        for (int i = 0; i < count; ++i)
            notes.push_back(&Note({0, 0.04f, from + 0.3f * static_cast<float>(i)}));
        return notes;
    }
    // Counts the notes whose collectible flag is off, so a note switched off by hand in a test
    // counts as taken too.
    static int Taken(const std::vector<ResourceObject*>& notes) {
        int taken = 0;
        for (ResourceObject* note : notes) taken += Collectible(*note).IsCollectible ? 0 : 1;
        return taken;
    }
};

TEST_F(ResourceMagnetTest, TakesEveryCollectibleNoteInRangeIntoTheWalletAtOnce) {
    auto& magnet = Magnet<MagnetToInventory>();
    auto& counter = Make("Counter").AddComponent<CollectCounter>();
    magnet.OnCollectResource.Add(counter, &CollectCounter::Count);
    money.Value = 4;
    const std::vector<ResourceObject*> notes = Row(5);
    // At z = 6 this note is well beyond the radius of 2, and it is the one left in `lying` at the
    // end.
    ResourceObject& far = Note({0, 0.04f, 6});

    Frames(2);

    EXPECT_EQ(Taken(notes), 5);
    // Five notes at a value of 4 make 20. The wallet is credited when a note is taken, not when it
    // lands: the sum is the same two seconds later, when the notes are back in the pool.
    EXPECT_EQ(wallet->CountInInventory(), 20);
    EXPECT_EQ(counter.Calls, 5);
    EXPECT_TRUE(Collectible(far).IsCollectible);
    Seconds(2.0f);
    for (ResourceObject* note : notes) EXPECT_TRUE(InPool(*note));
    EXPECT_EQ(wallet->CountInInventory(), 20);
    EXPECT_EQ(lying.Value(), 1);
}

TEST_F(ResourceMagnetTest, TheWalletMagnetCreditsTheRemoteBanknoteValue) {
    RemoteManager::Of(world).BanknoteValue = 7;
    auto& magnet = Magnet<PlayerMoneyMagnetToInventory>();
    money.Value = 1;
    Row(3);
    Frames(2);
    // Three notes at the remote value of 7 make 21; the type's own value of 1 would give 3.
    EXPECT_EQ(wallet->CountInInventory(), 21);
    EXPECT_EQ(magnet.GetResourceValue(&money), 7);
}

TEST_F(ResourceMagnetTest, ANoteThatCannotBeTakenHoldsBackTheOnesBehindItThatFrame) {
    Magnet<MagnetToInventory>();
    const std::vector<ResourceObject*> notes = Row(4);
    Collectible(*notes[0]).IsCollectible = false;  // still flying from its spawner
    Frames(2);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Collectible(*notes[i]).IsCollectible) << "note " << i;
    EXPECT_EQ(wallet->CountInInventory(), 0);

    Collectible(*notes[0]).IsCollectible = true;
    // Once the nearest note can be taken, a single frame is enough for the whole row.
    Frames(1);
    EXPECT_EQ(Taken(notes), 4);
    EXPECT_EQ(wallet->CountInInventory(), 4);
}

TEST_F(ResourceMagnetTest, AnItemOfAnotherTypeStopsTheWalk) {
    Magnet<MagnetToInventory>();
    // The gem shares the notes' layer, so the search finds it, and at z = 0.2 it comes before the
    // notes that start at 0.6.
    ResourceObject& gemFirst = Note({0, 0.04f, 0.2f}, &gemItem);
    const std::vector<ResourceObject*> notes = Row(3, 0.6f);
    Frames(2);
    EXPECT_TRUE(Collectible(gemFirst).IsCollectible);
    EXPECT_EQ(Taken(notes), 0);
}

TEST_F(ResourceMagnetTest, TakesNothingWhileItsGateIsShut) {
    struct Case {
        const char* name;
        bool checkValue;
        BoolRef* alive;
        bool canInteract;
        bool takes;
    };
    BoolRef dead{false};
    // With CheckValue on, only the alive flag decides, and a missing flag counts as shut. With it
    // off, only CanInteract decides, so even a dead player's magnet takes notes.
    const std::vector<Case> cases = {
        {"player alive", true, &alive, false, true},      {"player dead", true, &dead, true, false},
        {"no alive flag", true, nullptr, true, false},    {"can interact", false, &dead, true, true},
        {"cannot interact", false, &alive, false, false},
    };
    for (const Case& c : cases) {
        // Each case needs a new world, otherwise notes and wallet amounts from the case before
        // would be counted again.
        ResetWorld();
        auto& magnet = Magnet<MagnetToInventory>();
        magnet.CheckValue = c.checkValue;
        magnet.PlayerIsAlive = c.alive;
        magnet.CanInteract = c.canInteract;
        const std::vector<ResourceObject*> notes = Row(2);
        Frames(2);
        EXPECT_EQ(Taken(notes), c.takes ? 2 : 0) << c.name;
        EXPECT_EQ(wallet->CountInInventory(), c.takes ? 2 : 0) << c.name;
    }
}

TEST_F(ResourceMagnetTest, AStackMagnetStopsWhenItsStackIsFull) {
    auto& magnet = Magnet<MoneyMagnetToStackArea>();
    PlayerStackArea& pile = Pile(3);
    magnet.TargetArea = pile.Handle<StackArea>();
    const std::vector<ResourceObject*> notes = Row(5);

    Frames(2);

    // The stack counts a note as soon as it is taken, while it is still on its way, so the third
    // note fills the stack and the fourth stays on the ground.
    EXPECT_EQ(pile.CountInStack, 3);
    EXPECT_EQ(Taken(notes), 3);
    EXPECT_EQ(lying.Value(), 2);
    for (int i = 3; i < 5; ++i) EXPECT_TRUE(Collectible(*notes[i]).IsCollectible);
    Seconds(3.0f);
    EXPECT_EQ(pile.CountInStack, 3);
    EXPECT_EQ(lying.Value(), 2);
    // The tolerance is half the 0.1 spacing between slots, so a note resting in the next slot
    // would fail.
    EXPECT_TRUE(testing::Near(notes[0]->GetTransform().Position(), pile.Points[0]->Position(), 0.05f));
}

// By contact the magnet skips the search's checks, but never takes a note that is not collectible.
TEST_F(ResourceMagnetTest, ByContactItTakesOnlyCollectibleNotes) {
    auto& magnet = Magnet<MagnetToInventory>({0, 0.5f, 0});
    magnet.ControlWithCollider = true;
    magnet.PlayerIsAlive = nullptr;
    auto& trigger = magnet.GetGameObject().AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({1, 1, 1});
    // Both notes start 5 units away, outside the radius and the trigger box, so nothing can be
    // taken before they are moved into contact.
    ResourceObject& flying = Note({5, 0.04f, 0});
    ResourceObject& ready = Note({-5, 0.04f, 0});
    Collectible(flying).IsCollectible = false;
    Frames(2);

    flying.GetComponent<Rigidbody>()->SetPosition({0.2f, 0.2f, 0});
    ready.GetComponent<Rigidbody>()->SetPosition({-0.2f, 0.2f, 0});
    Frames(3);

    EXPECT_FALSE(Collectible(ready).IsCollectible);
    EXPECT_EQ(wallet->CountInInventory(), 1);
    EXPECT_EQ(lying.Value(), 1);
}

TEST_F(ResourceMagnetTest, ASearchFrameAllocatesNothing) {
    auto& magnet = Magnet<MagnetToInventory>();
    std::vector<ResourceObject*> notes;
    // The 8 by 5 grid reaches x = 1.4 and z = 0.8, about 1.6 from the magnet, so all 40 notes are
    // in range. With their flags off, the search has hits but nothing is taken.
    for (int i = 0; i < 40; ++i) {
        notes.push_back(&Note({0.2f * static_cast<float>(i % 8), 0.04f, 0.2f * static_cast<float>(i / 8)}));
        Collectible(*notes.back()).IsCollectible = false;
    }
    Frames(2);
    // An uncounted search first, so that buffers which grow on first use do not show up in the
    // count.
    magnet.OnUpdate();

    testing::ScopedAllocationCount allocations;
    magnet.OnUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(wallet->CountInInventory(), 0);
}

}  // namespace
}  // namespace halvorn
