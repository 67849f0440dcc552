#include "engine/core/Random.h"

namespace halvorn {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t RotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

// Rejection sampling keeps the shapes uniform without trigonometry, whose last bits differ between
// maths libraries. Points too close to the centre are rejected where a direction is derived from them.
constexpr float MIN_SQR_LENGTH_FOR_DIRECTION = 1e-4f;

}  // namespace

void Random::Reseed(uint64_t seed) {
    uint64_t mix = seed;
    const uint64_t first = SplitMix64(mix);
    const uint64_t second = SplitMix64(mix);
    _state[0] = static_cast<uint32_t>(first);
    _state[1] = static_cast<uint32_t>(first >> 32);
    _state[2] = static_cast<uint32_t>(second);
    _state[3] = static_cast<uint32_t>(second >> 32);
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) {
        _state[0] = 1;  // the all-zero state would only ever produce zeros
    }
}

uint32_t Random::NextUInt32() {
    const uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

uint32_t Random::NextBelow(uint32_t bound) {
    if (bound == 0) {
        return 0;
    }
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    const float t = Value();
    const float value = a * (1.0f - t) + b * t;
    // Rounding may step a hair outside the bounds; the ends are promised, so hold them.
    const float low = a < b ? a : b;
    const float high = a < b ? b : a;
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const uint32_t span =
        static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(min));
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(NextBelow(span)));
}

float Random::Signed() {
    return Value() * 2.0f - 1.0f;
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Signed(), Signed()};
        if (point.SqrLength() <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        if (point.SqrLength() <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        const float sqrLength = point.SqrLength();
        if (sqrLength <= 1.0f && sqrLength >= MIN_SQR_LENGTH_FOR_DIRECTION) {
            return point / std::sqrt(sqrLength);
        }
    }
}

Quaternion Random::Rotation() {
    // A uniform point on the 4D unit sphere is a uniform rotation.
    while (true) {
        const Quaternion q{Signed(), Signed(), Signed(), Signed()};
        const float sqrLength = Quaternion::Dot(q, q);
        if (sqrLength <= 1.0f && sqrLength >= MIN_SQR_LENGTH_FOR_DIRECTION) {
            return q.Normalized();
        }
    }
}

}  // namespace halvorn
