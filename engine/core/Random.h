#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

// A seeded generator that gives the same sequence on every machine and library version, so that
// recorded runs and tests replay exactly: xoshiro128** seeded through splitmix64. Everything derived
// from it uses integer and correctly rounded float arithmetic only (no library distributions, no trig).
class Random {
public:
    explicit Random(uint64_t seed) { Reseed(seed); }

    void Reseed(uint64_t seed);

    // The raw 32-bit output.
    uint32_t NextUInt32();
    // Uniform in [0, bound); 0 when bound is 0. Unbiased.
    uint32_t NextBelow(uint32_t bound);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Between a and b, both included; a > b is allowed and gives a value between them.
    float Range(float a, float b);
    // In [min, maxExclusive); min itself when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    bool CoinToss() { return (NextUInt32() >> 31) != 0; }

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    // A uniformly distributed rotation.
    Quaternion Rotation();

    // Fisher-Yates.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = NextBelow(static_cast<uint32_t>(i));
            std::swap(items[i - 1], items[j]);
        }
    }

    // A uniformly chosen element, or nullptr for an empty list.
    template <class T>
    T* Pick(std::vector<T>& items) {
        if (items.empty()) {
            return nullptr;
        }
        return &items[NextBelow(static_cast<uint32_t>(items.size()))];
    }
    template <class T>
    const T* Pick(const std::vector<T>& items) {
        if (items.empty()) {
            return nullptr;
        }
        return &items[NextBelow(static_cast<uint32_t>(items.size()))];
    }

private:
    // A point of the [-1, 1] square or cube.
    float Signed();

    uint32_t _state[4] = {};
};

}  // namespace halvorn
