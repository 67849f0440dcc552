#pragma once

#if HALVORN_DEV_FEATURES

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class DevCommands;
class InventoryElement;
class WeaponSelector;
class World;

// The game's cheats on the developer panel: the cheat switches of the content (immortality, the damage
// multiplier and the others under data/cheats), filling the wallet, the game speed, and equipping each
// of the player's weapons. Switches and wallet buttons find their asset or wallet when used, so they
// survive scene changes; the weapon buttons belong to the player's weapon selector and are registered
// again for each new one (one look for it every LOOK_INTERVAL frames while there is none). The remote
// tuning of the world is listed from its table: each flag as a switch, and a button that logs every
// value with what it tunes.
class DevCheats : public WorldModule {
public:
    static constexpr std::string_view CHEATS = "Cheats";
    static constexpr std::string_view WALLET = "Wallet";
    static constexpr std::string_view WEAPONS = "Weapons";
    static constexpr std::string_view REMOTE = "Remote tuning";
    static constexpr std::string_view LOG_REMOTE = "Log every value";
    // What the wallet buttons set the wallet to, and what the gift adds.
    static constexpr int32_t MONEY_AMOUNT = 150000;
    static constexpr int32_t GEM_AMOUNT = 50000;
    static constexpr int32_t MONEY_GIFT = 1000;
    static constexpr float MAXIMUM_GAME_SPEED = 5.0f;
    static constexpr uint64_t LOOK_INTERVAL = 30;

    // Adds the module to the world and its commands to `commands`, which must live as long as the world.
    static DevCheats& AddTo(World& world, DevCommands& commands);

    DevCheats(World& world, DevCommands& commands);

    void EndOfFrame() override;

private:
    void AddSwitches();
    void AddWallet();
    void AddRemoteTuning();
    void AddWeapons(WeaponSelector& selector);
    InventoryElement* WalletOf(std::string_view resource) const;

    World* _world;
    DevCommands* _commands;
    Ref<WeaponSelector> _selector;
    uint64_t _nextLook = 0;
};

}  // namespace halvorn

#endif
