#include "app/PlayProgress.h"

#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/unlock/UnlockableSo.h"

namespace halvorn {

namespace {

template <class Visit>
void ForEachSoldArea(World& world, Visit&& visit) {
    world.Assets().ForEach([&](const DataAsset& asset) {
        const auto* unlockable = dynamic_cast<const UnlockableSo*>(&asset);
        if (unlockable != nullptr && !unlockable->UnlockedByDefault) visit(*unlockable);
    });
}

}  // namespace

void PlayProgress::AfterFrame() {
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

}  // namespace halvorn
