/*
 * Fills the developers' panel with controls that change the running world, in builds with
 * HALVORN_DEV_FEATURES on. The constructor adds the switches, wallet buttons and remote flags
 * once; the weapon buttons wait until EndOfFrame finds a WeaponSelector. Most callbacks look up
 * their target when used and do nothing if it is absent. Several hold a pointer to this module or
 * its world, so they must not run after either is gone.
 */
#include "game/devtools/DevCheats.h"

#if HALVORN_DEV_FEATURES

#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/devui/DevCommands.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/BoolRef.h"
#include "game/services/RemoteManager.h"
#include "game/weapons/WeaponSelector.h"

namespace halvorn {

namespace {

// Pairs the text on the panel with the path of the BoolRef asset that the toggle reads and writes.
struct CheatSwitch {
    const char* Label;
    const char* Asset;
};

// The content's cheat switches, as the panel names them.
constexpr CheatSwitch SWITCHES[] = {
    {"Immortal", "cheats/ImmortalCheat"},
    {"Damage x1000", "cheats/DamageCheat"},
    {"Money magnet", "cheats/MoneyMagnetCheat"},
    {"Enemies ignore the player", "cheats/EnemyDontFollowPlayer"},
    {"Skybox", "cheats/SkyboxCheat"},
    {"Cheat ground", "cheats/GroundCheat"},
};

// Paths of the resource assets by which WalletOf tells the wallets apart.
constexpr const char* MONEY = "economy/Money";
constexpr const char* GEM = "economy/Gem";

}  // namespace

DevCheats& DevCheats::AddTo(World& world, DevCommands& commands) {
    return world.AddModule<DevCheats>(world, commands);
}

DevCheats::DevCheats(World& world, DevCommands& commands) : _world(&world), _commands(&commands) {
    AddSwitches();
    AddWallet();
    AddRemoteTuning();
}

void DevCheats::AddSwitches() {
    for (const CheatSwitch& cheat : SWITCHES) {
        const std::string asset = cheat.Asset;
        _commands->AddToggle(
            std::string(CHEATS), cheat.Label,
            [this, asset] {
                const BoolRef* value = _world->Assets().Find<BoolRef>(asset);
                // A missing asset shows as off, and switching it on then changes nothing.
                return value != nullptr && value->Value();
            },
            [this, asset](bool on) {
                if (BoolRef* value = _world->Assets().Find<BoolRef>(asset)) value->SetValue(on);
            });
    }
    // Reads the scale back from the world's time, so the slider also follows changes made
    // elsewhere.
    _commands->AddSlider(
        std::string(CHEATS), "Game speed", 0.0f, MAXIMUM_GAME_SPEED,
        [this] { return _world->GetTime().TimeScale(); },
        [this](float scale) { _world->GetTime().SetTimeScale(scale); });
}

void DevCheats::AddWallet() {
    // The wallet is searched for at the press, because it need not exist yet when the panel is
    // built.
    _commands->AddButton(std::string(WALLET), "Money " + std::to_string(MONEY_AMOUNT), [this] {
        if (InventoryElement* wallet = WalletOf(MONEY)) wallet->SetResource(MONEY_AMOUNT);
    });
    _commands->AddButton(std::string(WALLET), "Gems " + std::to_string(GEM_AMOUNT), [this] {
        if (InventoryElement* wallet = WalletOf(GEM)) wallet->SetResource(GEM_AMOUNT);
    });
    _commands->AddButton(std::string(WALLET), "+" + std::to_string(MONEY_GIFT) + " money", [this] {
        if (InventoryElement* wallet = WalletOf(MONEY)) wallet->AddResourceForDebug(MONEY_GIFT);
    });
}

void DevCheats::AddRemoteTuning() {
    RemoteTuning& tuning = RemoteManager::Of(*_world);
    for (const RemoteTunableEntry& entry : tuning.Entries()) {
        // Only flags get a toggle; entries holding another kind of value are skipped here and
        // appear in the log button's list.
        bool* const* flag = std::get_if<bool*>(&entry.Value);
        if (flag == nullptr) continue;
        // Points at the tuning's own variable, so a toggle takes effect at once for whoever reads
        // it. The variable must stay in place as long as the toggle does.
        bool* value = *flag;
        _commands->AddToggle(
            std::string(REMOTE), std::string(entry.Key), [value] { return *value; },
            [value](bool on) { *value = on; });
    }
    // Values are read at the press, so the log includes changes made with the toggles above. The
    // button holds a reference to the tuning, which has to outlive it.
    _commands->AddButton(std::string(REMOTE), std::string(LOG_REMOTE), [&tuning] {
        for (const RemoteTunableEntry& entry : tuning.Entries()) {
            Log::Info(std::string(entry.Key) + " = " + RemoteTuning::ValueText(entry) + " (" +
                          std::string(entry.What) + ")",
                      "RemoteManager");
        }
    });
}

// Finds the first live element whose Data is the very asset loaded for `resource`, comparing
// pointers, not names. Gives nullptr when the asset or such an element is missing.
InventoryElement* DevCheats::WalletOf(std::string_view resource) const {
    const ResourceSo* data = _world->Assets().Find<ResourceSo>(resource);
    if (data == nullptr) return nullptr;
    for (InventoryElement* element : _world->LiveObjectsOfType<InventoryElement>()) {
        if (element->Data == data) return element;
    }
    return nullptr;
}

void DevCheats::AddWeapons(WeaponSelector& selector) {
    const GameObject* owner = &selector.GetGameObject();
    Ref<WeaponSelector> handle = selector.Handle<WeaponSelector>();
    for (size_t i = 0; i < selector.Weapons.size(); ++i) {
        const UpgradableSo* data = selector.Weapons[i].WeaponData;
        std::string name = "weapon";
        // Falls back to the asset's own name when the weapon has no display name, and to "weapon"
        // without data. The number in front keeps labels apart when names repeat: index 0 named
        // Pistol becomes "1. Pistol".
        if (data != nullptr) name = data->Name.empty() ? data->DataAsset::Name() : data->Name;
        const std::string label = std::to_string(i + 1) + ". " + name;
        _commands->AddButton(
            std::string(WEAPONS), label,
            [handle, i] {
                // The handle makes a press harmless once the selector is gone. The index is the
                // one from when the buttons were made, so the weapon order must not change
                // afterwards.
                if (WeaponSelector* chosen = handle.Get()) chosen->EquipWeapon(static_cast<int32_t>(i));
            },
            owner);
    }
}

void DevCheats::EndOfFrame() {
    // While the known selector lives there is nothing to do; once it is gone, the search starts
    // again and its successor gets buttons of its own.
    if (_selector.Get() != nullptr) return;
    const uint64_t frame = _world->GetTime().FrameCount();
    if (frame < _nextLook) return;
    // Spaces out the searches through the live objects: after a look on frame 100, the next comes
    // no sooner than frame 100 + LOOK_INTERVAL.
    _nextLook = frame + LOOK_INTERVAL;
    if (WeaponSelector* selector = _world->FirstLiveObjectOfType<WeaponSelector>()) {
        // Remembering the selector is what stops later frames from adding its buttons a second
        // time.
        _selector = selector->Handle<WeaponSelector>();
        AddWeapons(*selector);
    }
}

}  // namespace halvorn

#endif
