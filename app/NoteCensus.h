#pragma once

#include <vector>

namespace halvorn {

class ResourceObject;
class World;

// Where every item in play is (banknotes above all: those picked up and those the wallet pays with). An
// item out of the pool is lying on the ground (free, with its body under physics), sitting in a stack's
// slot, flying or landing, or waiting its turn in a running transfer to the wallet; anything else is a
// stray, hanging in the air for good.
struct NoteCensus {
    int Ground = 0;
    int InStack = 0;
    int Flying = 0;
    int WaitingForTransfer = 0;
    std::vector<ResourceObject*> Strays;

    static NoteCensus Take(World& world);
    int StrayCount() const { return static_cast<int>(Strays.size()); }
    int InPlay() const { return Ground + InStack + Flying + WaitingForTransfer + StrayCount(); }
};

}  // namespace halvorn
