#pragma once

namespace halvorn {

class IntRef;
class ObjectTemplate;

// The counter in which the items of each template count themselves while they lie collectible in the
// world. A template cannot be asked for its items' fields, so every item tells it when it is first
// made live, before it can count anything; a spawner can thus read the count of a template whose items
// came from anywhere. Every world starts with none known.
struct SpawnedItemCounters {
    static void Remember(const ObjectTemplate& itemTemplate, IntRef& counter);
    // Null while no item of the template that counts itself has been made live.
    static IntRef* Of(const ObjectTemplate* itemTemplate);
};

}  // namespace halvorn
