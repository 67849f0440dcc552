#include "engine/camera/GradientNoise.h"

#include <cmath>

namespace halvorn {

namespace {

// A 64-bit finaliser (splitmix64's), enough to decorrelate neighbouring lattice points and seeds.
uint64_t Mix(uint64_t value) {
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    value ^= value >> 31;
    return value;
}

// The slope at a lattice point, uniform in [-1, 1].
double Slope(uint32_t seed, int64_t point) {
    const uint64_t hash = Mix((static_cast<uint64_t>(seed) << 32) ^ Mix(static_cast<uint64_t>(point)));
    return static_cast<double>(hash >> 11) * (2.0 / 9007199254740991.0) - 1.0;
}

}  // namespace

float GradientNoise(uint32_t seed, double x) {
    if (!std::isfinite(x)) return 0.0f;
    // Far out the lattice index would leave the integer range; a wrap there is a step nobody can see.
    constexpr double WRAP = 1e15;
    if (std::fabs(x) >= WRAP) x = std::fmod(x, WRAP);
    const double floor = std::floor(x);
    const double t = x - floor;
    const auto point = static_cast<int64_t>(floor);
    const double fromLeft = Slope(seed, point) * t;
    const double fromRight = Slope(seed, point + 1) * (t - 1.0);
    const double fade = t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
    // Two slopes of at most 1 meet at most 0.5 high between lattice points.
    return static_cast<float>(2.0 * (fromLeft + (fromRight - fromLeft) * fade));
}

}  // namespace halvorn
