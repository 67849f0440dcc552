#pragma once

#include <cstdint>

namespace halvorn::swarm {

// The scenario's own generator, so that every implementation of it draws the same numbers in the same
// order: state = (state * 1103515245 + 12345) mod 2^31, each draw state / 2^31.
class SwarmLcg {
public:
    static constexpr uint64_t MODULUS = uint64_t{1} << 31;

    explicit SwarmLcg(uint64_t seed) : _state(seed % MODULUS) {}

    // In [0, 1).
    double Next() {
        _state = (_state * 1103515245u + 12345u) % MODULUS;
        return static_cast<double>(_state) / static_cast<double>(MODULUS);
    }

private:
    uint64_t _state;
};

}  // namespace halvorn::swarm
