/*
 * Drops banknotes unless too many already lie in the world. SpawnResource checks the lying count
 * first, then passes SpawnItems the number from CountToSpawn, which is either the configured count
 * or a remote value limited to 0 through MAX_SPAWN_MONEY_COUNT.
 */
#include "game/economy/resources/MoneyCollectibleSpawner.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/resources/SpawnedItemCounters.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void MoneyCollectibleSpawner::SpawnResource() {
    const IntRef* lying = SpawnedItemCounters::Of(GetWorld()).Find(ResourceToSpawn);
    // Without a counter for the template there is no limit. With 499 notes lying, a full drop
    // still goes ahead.
    if (lying != nullptr && lying->Value() >= MAX_SPAWN_MONEY_COUNT) return;
    SpawnItems(CountToSpawn(), OnBossDeathEvent);
}

int32_t MoneyCollectibleSpawner::CountToSpawn() {
    if (!GetCountFromRemote) return SpawnCount;
    const int32_t remote = RemoteManager::GetIntWithKey(RemoteKey, SpawnCount);
    if (remote >= 0 && remote <= MAX_SPAWN_MONEY_COUNT) return remote;
    // A remote -3 becomes 0 and 900 becomes 500. The limit applies on every call, the warning only
    // on the first.
    const int32_t count = remote < 0 ? 0 : MAX_SPAWN_MONEY_COUNT;
    if (!_reportedRemoteCount) {
        _reportedRemoteCount = true;
        Log::Warning("Remote value \"" + RemoteKey + "\" asks for " + FormatInt(remote) +
                         " banknotes per drop; spawning " + FormatInt(count),
                     GetGameObject().Name());
    }
    return count;
}

void MoneyCollectibleSpawner::Reflect(TypeBuilder<MoneyCollectibleSpawner>& builder) {
    builder.Base<CollectibleResourceSpawner>()
        .Field("OnBossDeathEvent", &MoneyCollectibleSpawner::OnBossDeathEvent)
        .Field("GetCountFromRemote", &MoneyCollectibleSpawner::GetCountFromRemote)
        .Field("RemoteKey", &MoneyCollectibleSpawner::RemoteKey);
}

}  // namespace halvorn
