#pragma once

#include <cstdint>

#include "app/PlayerView.h"
#include "engine/core/Ref.h"

namespace halvorn {

class InventoryElement;
class World;

// The progress a run makes, as its figures count it: the money the wallet gained (watched after every
// frame; a wallet that appears with a scene counts from what it loaded) and the areas bought in the save.
class PlayProgress {
public:
    explicit PlayProgress(World& world) : _world(&world), _view(world) {}

    void AfterFrame();
    int64_t MoneyCollected() const { return _collected; }
    int64_t Money();
    // Areas the save holds as bought, from this run or an earlier one; areas given for free at the start
    // are not counted, nor among AreaCount.
    int AreasUnlocked();
    int AreaCount();

private:
    World* _world;
    PlayerView _view;
    Ref<InventoryElement> _watched;
    int32_t _last = 0;
    int64_t _collected = 0;
};

}  // namespace halvorn
