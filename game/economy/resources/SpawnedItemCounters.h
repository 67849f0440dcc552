#pragma once

#include <unordered_map>

#include "engine/scene/WorldModule.h"

namespace halvorn {

class IntRef;
class ObjectTemplate;
class World;

// The counter in which the items of each template count themselves while they lie collectible in the
// world. A template cannot be asked for its items' fields, so every item tells it when it is first
// made live, before it can count anything; a spawner can thus read the count of a template whose items
// came from anywhere. Each world knows its own, and starts with none known.
class SpawnedItemCounters : public WorldModule {
public:
    static SpawnedItemCounters& Of(World& world);

    void Remember(const ObjectTemplate& itemTemplate, IntRef& counter) {
        _counters[&itemTemplate] = &counter;
    }
    // Null while no item of the template that counts itself has been made live.
    IntRef* Find(const ObjectTemplate* itemTemplate) const {
        const auto known = _counters.find(itemTemplate);
        return known != _counters.end() ? known->second : nullptr;
    }

private:
    std::unordered_map<const ObjectTemplate*, IntRef*> _counters;
};

}  // namespace halvorn
