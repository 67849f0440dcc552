#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace halvorn {

inline constexpr int LAYER_COUNT = 32;
inline constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

// Whether a 32-bit layer mask holds a layer; layers outside 0..31 wrap, as the game's own masks do.
inline constexpr bool MaskHasLayer(uint32_t mask, int layer) {
    return (mask >> Mathf::PositiveModulo(layer, LAYER_COUNT)) & 1u;
}

// Which pairs of layers touch and sense each other; every pair does unless told otherwise. Symmetric.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { _rows.fill(ALL_LAYERS); }

    bool Collide(int a, int b) const { return MaskHasLayer(_rows[Mathf::PositiveModulo(a, LAYER_COUNT)], b); }
    void SetCollide(int a, int b, bool collide) {
        SetBit(Mathf::PositiveModulo(a, LAYER_COUNT), Mathf::PositiveModulo(b, LAYER_COUNT), collide);
        SetBit(Mathf::PositiveModulo(b, LAYER_COUNT), Mathf::PositiveModulo(a, LAYER_COUNT), collide);
    }
    // The layers that layer `a` touches.
    uint32_t Row(int a) const { return _rows[Mathf::PositiveModulo(a, LAYER_COUNT)]; }

private:
    void SetBit(int row, int column, bool on) {
        if (on)
            _rows[row] |= 1u << column;
        else
            _rows[row] &= ~(1u << column);
    }
    std::array<uint32_t, LAYER_COUNT> _rows;
};

// Whether a query reports trigger colliders. `UseSettings` takes the project's default.
enum class QueryTriggers : uint8_t { UseSettings, Collide, Ignore };

// The project's physics settings; content provides them, these defaults are for tests and tools.
struct PhysicsSettings {
    Vector3 Gravity{0.0f, -9.81f, 0.0f};
    LayerCollisionMatrix Layers;
    QueryTriggers DefaultQueryTriggers = QueryTriggers::Collide;
    int SolverIterations = 10;
};

}  // namespace halvorn
