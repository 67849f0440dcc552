/*
 * Checks the wallet, an InventoryElement holding an amount of one resource, and the per-world
 * registry that finds such elements by type. A change of the amount calls one event at once and
 * another after a quiet time. The amount is saved at the end of the frame in which it changed, at
 * pause, quit, destruction and unload, and at a fixed interval. A wallet reads its saved amount as
 * it is created, so tests put the store and its contents in place first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/game/economy/resources/ResourceScene.h"

namespace halvorn {
namespace {

using testing::ResourceScene;

constexpr const char* WALLET_KEY = "PlayerInventory_Money";

// Adds to a wallet in its OnUpdate of one chosen frame, as a game component would.
class FrameSpender : public Component {
public:
    Ref<InventoryElement> Wallet;
    uint64_t OnFrame = 0;
    int32_t Amount = 0;
    void OnUpdate() override {
        if (GetWorld().GetTime().FrameCount() == OnFrame) Wallet->AddResource(Amount);
    }
};

class InventoryElementTest : public ResourceScene {
protected:
    std::vector<double> immediateCalls;
    std::vector<double> quietCalls;

    // Each call makes a new owner with a new wallet under it and notes the game time of both
    // events, so a test can count the calls and time them.
    InventoryElement& Wallet() {
        InventoryElement& wallet = Element(Owner(), money, "Money");
        wallet.OnCountChangedIndependentFromCooldown.Subscribe(
            [this] { immediateCalls.push_back(world.GetTime().GameTime()); });
        wallet.OnCountChangedAfterCooldown.Subscribe(
            [this] { quietCalls.push_back(world.GetTime().GameTime()); });
        return wallet;
    }
    double Now() const { return _world->GetTime().GameTime(); }
};

TEST_F(InventoryElementTest, QuickAdditionsCallAtOnceEachTimeAndOnceAfterTheQuietTime) {
    InventoryElement& wallet = Wallet();
    Frames(3);
    immediateCalls.clear();
    quietCalls.clear();

    for (int i = 0; i < 4; ++i) {
        wallet.AddResource(10);
        Frames(1);
    }
    // The loop runs one more frame after the last addition, so that change lies one FRAME back.
    const double lastChange = Now() - FRAME;

    EXPECT_EQ(wallet.CountInInventory(), 40);
    EXPECT_EQ(immediateCalls.size(), 4u);
    Seconds(2.0f);
    ASSERT_EQ(quietCalls.size(), 1u);
    EXPECT_NEAR(quietCalls[0] - lastChange, InventoryElement::COUNT_CHANGE_COOLDOWN, FRAME + 1e-4);
}

// Every change starts the quiet time over, the first of a burst as much as the later ones.
TEST_F(InventoryElementTest, EveryChangeRestartsTheQuietTime) {
    struct Case {
        std::vector<float> changesAt;   // seconds after the first change
        std::vector<float> expectedAt;  // after-quiet calls, seconds after the first change
    };
    // With a quiet time of 0.5 seconds, a change at 0.3 moves the call from 0.5 to 0.8, and
    // changes at 0.2 and 0.4 move it to 0.9. In the last case the quiet time is over at 0.5,
    // before the change at 0.7, so there are two calls, the second at 1.2.
    const std::vector<Case> cases = {
        {{0.0f}, {0.5f}},
        {{0.0f, 0.3f}, {0.8f}},
        {{0.0f, 0.2f, 0.4f}, {0.9f}},
        {{0.0f, 0.7f}, {0.5f, 1.2f}},
    };
    for (const Case& c : cases) {
        ResetWorld();
        immediateCalls.clear();
        quietCalls.clear();
        InventoryElement& wallet = Wallet();
        Frames(3);
        quietCalls.clear();
        const double start = Now();
        // Runs frames up to each change time; the 1e-4 keeps clock rounding from pushing a change
        // one frame late.
        for (float at : c.changesAt) {
            while (Now() - start < at - 1e-4) Frames(1);
            wallet.AddResource(1);
        }
        Seconds(2.0f);
        ASSERT_EQ(quietCalls.size(), c.expectedAt.size()) << "case with " << c.changesAt.size() << " changes";
        for (size_t i = 0; i < quietCalls.size(); ++i) {
            EXPECT_NEAR(quietCalls[i] - start, c.expectedAt[i], FRAME + 1e-4)
                << "call " << i << " of the case with " << c.changesAt.size() << " changes";
        }
    }
}

TEST_F(InventoryElementTest, AmountsSaturateAtTheInt32Range) {
    struct Case {
        int32_t start;
        std::function<void(InventoryElement&)> change;
        int32_t expected;
    };
    // Results are held at the ends of the int32 range instead of wrapping. RemoveResource(INT_MIN)
    // needs the most care, because negating INT_MIN does not fit in an int32. An amount may go
    // below zero in play, as 100 - 130 = -30 shows.
    const std::vector<Case> cases = {
        {INT_MAX - 1, [](InventoryElement& e) { e.AddResource(5); }, INT_MAX},
        {INT_MAX, [](InventoryElement& e) { e.AddResource(INT_MAX); }, INT_MAX},
        {1000, [](InventoryElement& e) { e.AddResourceForDebug(INT_MAX); }, INT_MAX},
        {INT_MIN + 1, [](InventoryElement& e) { e.RemoveResource(5); }, INT_MIN},
        {0, [](InventoryElement& e) { e.RemoveResource(INT_MIN); }, INT_MAX},
        {100, [](InventoryElement& e) { e.RemoveResource(30); }, 70},
        {100, [](InventoryElement& e) { e.AddResource(-130); }, -30},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        InventoryElement& wallet = Wallet();
        // Overwrites what the wallet loaded, since the wallet of the case before wrote its amount
        // under the same key when it was destroyed.
        wallet.SetResource(cases[i].start);
        cases[i].change(wallet);
        EXPECT_EQ(wallet.CountInInventory(), cases[i].expected) << "case " << i;
        world.Destroy(wallet.GetTransform().Parent()->GetGameObject());
        Frames(1);
    }
}

TEST_F(InventoryElementTest, CanBuyWhenTheAmountCoversThePrice) {
    InventoryElement& wallet = Wallet();
    wallet.SetCountInInventory(50);
    EXPECT_TRUE(wallet.CanBuy(49));
    EXPECT_TRUE(wallet.CanBuy(50));
    EXPECT_FALSE(wallet.CanBuy(51));
}

TEST_F(InventoryElementTest, LoadsItsSavedAmountUnderParentNameAndTypeKey) {
    struct Case {
        std::optional<int32_t> saved;
        int32_t loaded;
        bool logged;
    };
    // A missing amount loads as 0 in silence; a negative one also loads as 0 but logs its key.
    const std::vector<Case> cases = {
        {std::nullopt, 0, false},
        {250, 250, false},
        {INT_MAX, INT_MAX, false},
        {-40, 0, true},
    };
    for (const Case& c : cases) {
        ResetWorld();
        // The saved amount and the log capture must be ready before Wallet(), which loads at once.
        if (c.saved) world.Save().SetInt(WALLET_KEY, *c.saved);
        LogCapture log;
        InventoryElement& wallet = Wallet();
        EXPECT_EQ(wallet.SaveKey(), WALLET_KEY);
        EXPECT_EQ(wallet.CountInInventory(), c.loaded) << "saved " << c.saved.value_or(0);
        EXPECT_EQ(log.Contains(WALLET_KEY), c.logged) << "saved " << c.saved.value_or(0);
    }
}

TEST_F(InventoryElementTest, AnAmountSavedInOneRunIsThereInTheNext) {
    TempDirectory folder;
    ResetWorld();
    world.SetSaveStore(SaveStore::OpenInDirectory(folder.Path()));
    Wallet().AddResource(250);
    Frames(2);

    ResetWorld();
    world.SetSaveStore(SaveStore::OpenInDirectory(folder.Path()));
    EXPECT_EQ(Wallet().CountInInventory(), 250);
}

TEST_F(InventoryElementTest, TheAmountIsWrittenAtTheEndOfTheFrameInWhichItChanged) {
    InventoryElement& wallet = Wallet();
    auto& spender = Make("Spender").AddComponent<FrameSpender>();
    spender.Wallet = wallet.Handle<InventoryElement>();
    spender.Amount = 35;
    Frames(2);
    // The component compares the frame count with this number, so adding 1 picks the frame that
    // runs next.
    spender.OnFrame = world.GetTime().FrameCount() + 1;

    Frames(1);

    EXPECT_EQ(world.Save().GetInt(WALLET_KEY, -1), 35);
}

TEST_F(InventoryElementTest, PauseQuitAndDestroyWriteTheAmountAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(InventoryElement&)>>> moments = {
        {"pause", [this](InventoryElement&) { world.NotifyApplicationPause(true); }},
        {"quit", [this](InventoryElement&) { world.NotifyApplicationQuit(); }},
        {"destroy", [this](InventoryElement& e) { world.Destroy(e.GetGameObject()); }},
        {"unload", [this](InventoryElement&) { world.UnloadScene(); }},
    };
    for (const auto& [name, moment] : moments) {
        ResetWorld();
        InventoryElement& wallet = Wallet();
        Frames(1);
        wallet.SetResource(77);
        // No frame runs between the change and this call, so the end-of-frame save cannot be what
        // wrote the 77.
        moment(wallet);
        EXPECT_EQ(world.Save().GetInt(WALLET_KEY, -1), 77) << name;
    }
}

TEST_F(InventoryElementTest, SavesEveryTenSecondsOfGameTime) {
    InventoryElement& wallet = Wallet();
    wallet.SetResource(12);
    Frames(1);
    // The frame before has already written the change. With the key gone and the amount no longer
    // changing, only the interval save can bring it back: not yet half a second before
    // SAVE_INTERVAL, but by half a second after it.
    world.Save().DeleteKey(WALLET_KEY);

    Seconds(InventoryElement::SAVE_INTERVAL - 0.5f);
    EXPECT_FALSE(world.Save().HasKey(WALLET_KEY));
    Seconds(1.0f);
    EXPECT_EQ(world.Save().GetInt(WALLET_KEY, -1), 12);
}

class InventoryRegistryTest : public ResourceScene {};

TEST_F(InventoryRegistryTest, FindsTheFirstElementOfATypeBelowTheLastOwner) {
    GameObject& first = Owner("First");
    Element(first, money);
    GameObject& second = Owner("Second");
    InventoryElement& gems = Element(second, gem, "Gems");
    InventoryElement& wallet = Element(second, money, "Wallet");
    Element(second, money, "Spare");

    // The last owner made wins, so the element below First is passed over, and of the two money
    // elements below Second the earlier one is found.
    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &money), &wallet);
    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &gem), &gems);
    ResourceSo ore;
    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &ore), nullptr);
}

TEST_F(InventoryRegistryTest, ADestroyedElementIsNeverFound) {
    GameObject& owner = Owner();
    InventoryElement& wallet = Element(owner, money, "Wallet");
    InventoryElement& spare = Element(owner, money, "Spare");

    world.Destroy(wallet.GetGameObject());
    // Asked before and after a frame: the destroyed wallet must drop out at once, not when the
    // frame ends.
    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &money), &spare);
    Frames(1);
    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &money), &spare);

    world.UnloadScene();
    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &money), nullptr);
}

TEST_F(InventoryRegistryTest, EveryWorldStartsWithAnEmptyRegistry) {
    Element(Owner(), money);
    // Shows that the registry was filled, without which the empty result after the reset would
    // prove nothing.
    ASSERT_NE(InventoryOwner::GetInventoryElement(world, &money), nullptr);

    ResetWorld();

    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &money), nullptr);
}

TEST_F(InventoryRegistryTest, InactiveElementsAtTheOwnersCreationAreLeftOut) {
    GameObject& owner = Make("PlayerInventory");
    owner.SetActive(false);
    owner.AddComponent<PlayerInventory>();
    GameObject& hidden = Make("Hidden", owner);
    hidden.SetActive(false);
    hidden.AddComponent<InventoryElement>().Data = &money;
    Make("Gems", owner).AddComponent<InventoryElement>().Data = &gem;

    // Activating the owner comes last, when Hidden is already off and both elements have their
    // Data. The gem element is found, so it is the inactive state and not the late activation that
    // leaves the money out.
    owner.SetActive(true);

    EXPECT_EQ(InventoryOwner::GetInventoryElement(world, &money), nullptr);
    EXPECT_NE(InventoryOwner::GetInventoryElement(world, &gem), nullptr);
}

}  // namespace
}  // namespace halvorn
