#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Collider;

// Every living target in front of the player: a sphere of half the range whose centre is a quarter of
// the range ahead, so it reaches three quarters ahead and one quarter behind. The first target is the
// current one.
class MultipleTargetSelector : public WeaponTargetSelector {
public:
    // Above this many the list is sorted nearest first; a short list keeps the query's order, which is
    // what the throws have always followed.
    static constexpr size_t SORT_ABOVE = 5;

    std::vector<Ref<Collider>> Targets;
    uint32_t HitLayers = 0;

    static void Reflect(TypeBuilder<MultipleTargetSelector>& builder);

    void UpdateCurrentTarget(float range) override;
};

}  // namespace halvorn
