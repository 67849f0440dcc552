/*
 * Works out a run's figures by comparing what each frame shows with what the last one left in the
 * members. The wallet, enemy and player watches each keep their last observation and turn a change
 * into a count, so AfterFrame has to run once per frame: what comes and goes between two calls is
 * not seen. The other figures keep no state and are computed on request from the wallet, the save,
 * the assets, the pool or a fresh census.
 */
#include "app/PlayProgress.h"

#include "app/NoteCensus.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/AssetDatabase.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/player/PlayerHealth.h"

namespace halvorn {

namespace {

// Both area figures go through this one filter, so the unlocked count is taken from the same set
// as the total and cannot exceed it.
template <class Visit>
void ForEachSoldArea(World& world, Visit&& visit) {
    world.Assets().ForEach([&](const DataAsset& asset) {
        const auto* unlockable = dynamic_cast<const UnlockableSo*>(&asset);
        if (unlockable != nullptr && !unlockable->UnlockedByDefault) visit(*unlockable);
    });
}

}  // namespace

void PlayProgress::AfterFrame() {
    WatchWallet();
    WatchEnemies();
    WatchPlayer();
}

// Only rises are added, so spending lowers _last and leaves _collected alone: balances of 10, 25,
// 5 and 12 add 15 and then 7, which makes 22. A gain and a payment within one frame show up only
// as their net.
void PlayProgress::WatchWallet() {
    InventoryElement* wallet = _view.Wallet();
    if (wallet == nullptr) return;
    const int32_t count = wallet->CountInInventory();
    if (_watched.Get() != wallet) {
        _watched = wallet->Handle<InventoryElement>();
        _last = count;
        return;
    }
    if (count > _last) _collected += count - _last;
    _last = count;
}

// The handles of the last frame must be checked before the list is rebuilt, because they are the
// only record that an enemy was alive then.
void PlayProgress::WatchEnemies() {
    for (const Ref<EnemyHealth>& seen : _living) {
        const EnemyHealth* enemy = seen.Get();
        if (enemy != nullptr && !enemy->IsAlive()) ++_killed;
    }
    _living.clear();
    for (EnemyHealth* enemy : _field.LivingEnemies())
        _living.push_back(enemy->Handle<EnemyHealth>().Leased());
    _maxAlive = std::max(_maxAlive, static_cast<int>(_living.size()));
}

// Counts the step from alive to not alive, so a player who stays dead for many frames counts once,
// and the frames before the first player appears count nothing because _playerAlive starts false.
void PlayProgress::WatchPlayer() {
    const PlayerHealth* health = _view.Health();
    const bool alive = health != nullptr && health->IsAlive();
    if (_playerAlive && !alive) ++_deaths;
    _playerAlive = alive;
}

int64_t PlayProgress::Money() {
    const InventoryElement* wallet = _view.Wallet();
    return wallet != nullptr ? wallet->CountInInventory() : 0;
}

int PlayProgress::AreasUnlocked() {
    const SaveStore& store = _world->Save();
    int unlocked = 0;
    ForEachSoldArea(*_world, [&](const UnlockableSo& area) {
        if (store.GetBool(area.SaveKey)) ++unlocked;
    });
    return unlocked;
}

int PlayProgress::AreaCount() {
    int count = 0;
    ForEachSoldArea(*_world, [&](const UnlockableSo&) { ++count; });
    return count;
}

std::vector<std::pair<std::string, int64_t>> PlayProgress::PoolSizes() const {
    std::vector<std::pair<std::string, int64_t>> sizes;
    for (const auto& [name, count] : _world->Pool().Sizes()) {
        // Only neighbours are merged, so this relies on the pool listing equal names side by side:
        // sizes of 3 and 2 under one name become a single entry of 5.
        if (!sizes.empty() && sizes.back().first == name) {
            sizes.back().second += static_cast<int64_t>(count);
        } else {
            sizes.emplace_back(name, static_cast<int64_t>(count));
        }
    }
    return sizes;
}

std::vector<std::pair<std::string, int32_t>> PlayProgress::UpgradesBought() const {
    std::vector<std::pair<std::string, int32_t>> bought;
    _world->Assets().ForEach([&](const DataAsset& asset) {
        const auto* upgrade = dynamic_cast<const UpgradableSo*>(&asset);
        if (upgrade != nullptr && upgrade->Level() > upgrade->DefaultLevel) {
            bought.emplace_back(upgrade->UniqueSaveKey, upgrade->Level());
        }
    });
    // Sorting by key makes the result independent of the order in which the assets are visited.
    std::sort(bought.begin(), bought.end());
    return bought;
}

int PlayProgress::StrayNotes() const {
    return NoteCensus::Take(*_world).StrayCount();
}

}  // namespace halvorn
