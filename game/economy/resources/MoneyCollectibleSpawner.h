#pragma once

#include <cstdint>
#include <string>

#include "game/economy/resources/CollectibleResourceSpawner.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;

// The banknotes an enemy drops. Notes that nobody picks up pile up over a long session, so the spawner
// stops while MAX_SPAWN_MONEY_COUNT notes of its template lie collectible in the world (checked once per
// call, so one call may end a little above it). The notes it throws stay past a boss's death.
class MoneyCollectibleSpawner : public CollectibleResourceSpawner {
public:
    static constexpr int32_t MAX_SPAWN_MONEY_COUNT = 500;

    GameEvent* OnBossDeathEvent = nullptr;
    bool GetCountFromRemote = false;
    std::string RemoteKey;

    static void Reflect(TypeBuilder<MoneyCollectibleSpawner>& builder);

    void SpawnResource() override;

private:
    int32_t CountToSpawn();

    bool _reportedRemoteCount = false;
};

}  // namespace halvorn
