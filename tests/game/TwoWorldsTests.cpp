#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/RemoteConfigOverride.h"
#include "engine/services/ServiceSlot.h"
#include "game/devtools/CheatSwitch.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/player/carrying/PlayerStackDropper.h"
#include "game/services/AdHandler.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"

namespace halvorn {
namespace {

constexpr float FRAME = 1.0f / 50.0f;

// Each frame, pays one banknote of its world's remote value into its world's wallet, as a magnet does.
class Earner : public Component {
public:
    const ResourceSo* Currency = nullptr;
    void OnUpdate() override {
        if (InventoryElement* wallet = InventoryOwner::GetInventoryElement(GetWorld(), Currency))
            wallet->AddResource(RemoteManager::Of(GetWorld()).BanknoteValue);
        Haptics::Of(GetWorld()).Trigger(HapticTypes::LightImpact);
    }
};

// One running game: a remote manager that read `banknoteValue`, a wallet with an earner, an advert
// handler and a stack dropper.
struct Game {
    World world;
    InventoryElement* wallet = nullptr;
    PlayerStackDropper* dropper = nullptr;

    Game(int64_t banknoteValue, const ResourceSo& money, bool cheats) {
        RemoteConfigOverride remote({{"BANKNOTE_VALUE", banknoteValue}});
        LogCapture quiet;  // neither the manager's cheat nor the advert credentials are given here
#if HALVORN_DEV_FEATURES
        CheatSwitch::Of(world).SetCheatsActive(cheats);
#else
        (void)cheats;  // the store build has no cheats to switch on
#endif
        world.CreateObject("RemoteManager").AddComponent<RemoteManager>();
        world.CreateObject("AdHandler").AddComponent<AdHandler>();
        GameObject& owner = world.CreateObject("PlayerInventory");
        owner.AddComponent<PlayerInventory>();
        GameObject& element = world.CreateObject("Money", &owner.GetTransform());
        element.SetActive(false);
        wallet = &element.AddComponent<InventoryElement>();
        wallet->Data = const_cast<ResourceSo*>(&money);
        element.SetActive(true);
        world.CreateObject("Earner").AddComponent<Earner>().Currency = &money;
        dropper = &world.CreateObject("Dropper").AddComponent<PlayerStackDropper>();
    }
};

TEST(TwoWorlds, EachSeesOnlyItsOwnRemoteValuesWalletCheatsSwitchesAndEvents) {
    RecordingHapticDevice device;
    ScopedService<HapticDevice> useDevice{device};
    ResourceSo money;
    money.SaveKey = "Money";
    Game first(7, money, true);
    Game second(3, money, false);
    Haptics::Of(first.world).SetEnabled(false);

    for (int frame = 0; frame < 5; ++frame) {
        first.world.Tick(FRAME);
        second.world.Tick(FRAME);
    }

    EXPECT_EQ(RemoteManager::Of(first.world).BanknoteValue, 7);
    EXPECT_EQ(RemoteManager::Of(second.world).BanknoteValue, 3);
    EXPECT_EQ(first.wallet->CountInInventory(), 35);
    EXPECT_EQ(second.wallet->CountInInventory(), 15);
    EXPECT_EQ(InventoryOwner::GetInventoryElement(first.world, &money), first.wallet);
    EXPECT_EQ(InventoryOwner::GetInventoryElement(second.world, &money), second.wallet);
    // Only the second world's switch is on: five frames, one vibration each.
    EXPECT_EQ(device.Played, std::vector<HapticTypes>(5, HapticTypes::LightImpact));

    // The cheats pay a rewarded video at once, in their own world only.
    std::vector<std::string> paid;
    AdHandler::ShowRewarded(first.world, [&paid] { paid.push_back("first"); });
    AdHandler::ShowRewarded(second.world, [&paid] { paid.push_back("second"); });
    second.world.Tick(FRAME);
    first.world.Tick(FRAME);
    EXPECT_EQ(paid, HALVORN_DEV_FEATURES ? std::vector<std::string>{"first"} : std::vector<std::string>{});
    EXPECT_TRUE(AdHandler::Instance(second.world)->HasPendingReward());

    GameObject& door = second.world.CreateObject("ExitDoor");
    PlayerStackDropper::Of(second.world).OnPlayerUsedExitDoor.Invoke(&door.GetTransform());
    EXPECT_EQ(second.dropper->LastUsedExitDoor(), &door.GetTransform());
    EXPECT_EQ(first.dropper->LastUsedExitDoor(), nullptr);
}

}  // namespace
}  // namespace halvorn
