#pragma once

#include <cstdint>

namespace halvorn {

// Smooth one-dimensional noise in [-1, 1]: zero at whole numbers of x, with a seeded random slope at
// each, blended by a quintic fade so that the value and its rate change without steps. Integer hashing
// and plain float arithmetic only, so a seed gives the same curve on every machine.
float GradientNoise(uint32_t seed, double x);

}  // namespace halvorn
