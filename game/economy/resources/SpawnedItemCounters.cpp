#include "game/economy/resources/SpawnedItemCounters.h"

#include <unordered_map>

#include "engine/scene/World.h"

namespace halvorn {

namespace {

std::unordered_map<const ObjectTemplate*, IntRef*>& Counters() {
    static std::unordered_map<const ObjectTemplate*, IntRef*> counters = [] {
        World::RegisterClassStateReset([] { Counters().clear(); });
        return std::unordered_map<const ObjectTemplate*, IntRef*>{};
    }();
    return counters;
}

}  // namespace

void SpawnedItemCounters::Remember(const ObjectTemplate& itemTemplate, IntRef& counter) {
    Counters()[&itemTemplate] = &counter;
}

IntRef* SpawnedItemCounters::Of(const ObjectTemplate* itemTemplate) {
    const auto known = Counters().find(itemTemplate);
    return known != Counters().end() ? known->second : nullptr;
}

}  // namespace halvorn
