#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/EnemyView.h"
#include "app/PlayerView.h"
#include "engine/core/Ref.h"

namespace halvorn {

class EnemyHealth;
class InventoryElement;
class World;

// The progress a run makes, as its figures count it: the money the wallet gained (watched after every
// frame; a wallet that appears with a scene counts from what it loaded), the areas bought in the save,
// and the fight: enemies seen to die, the player's falls and the most enemies alive at once.
class PlayProgress {
public:
    explicit PlayProgress(World& world) : _world(&world), _view(world), _field(world) {}

    void AfterFrame();
    int64_t MoneyCollected() const { return _collected; }
    int64_t Money();
    // Areas the save holds as bought, from this run or an earlier one; areas given for free at the start
    // are not counted, nor among AreaCount.
    int AreasUnlocked();
    int AreaCount();
    // An enemy counts once, when it is seen dead after being seen alive; one taken back into the pool
    // alive was not killed.
    int EnemiesKilled() const { return _killed; }
    int PlayerDeaths() const { return _deaths; }
    int MaxEnemiesAlive() const { return _maxAlive; }
    // Template name to the instances its pool holds, in use or waiting; templates of the same name
    // are counted together.
    std::vector<std::pair<std::string, int64_t>> PoolSizes() const;
    // Each upgrade above its starting level in the save (by its save key), with that level.
    std::vector<std::pair<std::string, int32_t>> UpgradesBought() const;
    // Banknotes out of the pool and nowhere a note belongs (NoteCensus).
    int StrayNotes() const;

private:
    void WatchWallet();
    void WatchEnemies();
    void WatchPlayer();

    World* _world;
    PlayerView _view;
    EnemyView _field;
    Ref<InventoryElement> _watched;
    int32_t _last = 0;
    int64_t _collected = 0;
    // Leased: a handle reads as none once its enemy is back in the pool.
    std::vector<Ref<EnemyHealth>> _living;
    int _killed = 0;
    int _maxAlive = 0;
    bool _playerAlive = false;
    int _deaths = 0;
};

}  // namespace halvorn
