#pragma once

#include <array>
#include <cstdint>

#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Collider;

// The nearest living hittable in range, measured flat (height ignored). Only the first HIT_CAPACITY
// colliders the query returns are considered, so a crowd costs the same as a handful.
class TargetSelectorInSphere : public WeaponTargetSelector {
public:
    static constexpr size_t HIT_CAPACITY = 15;

    uint32_t HitLayers = 0;

    static void Reflect(TypeBuilder<TargetSelectorInSphere>& builder);

    void UpdateCurrentTarget(float range) override;

private:
    std::array<Collider*, HIT_CAPACITY> _hits{};
};

}  // namespace halvorn
