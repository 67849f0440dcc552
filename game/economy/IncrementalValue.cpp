#include "game/economy/IncrementalValue.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

namespace {

// Halves go to the even neighbour, as the balance sheets were computed: 67.5 is 68, 252.5 would be 252.
double RoundHalfToEven(double value) {
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5) return whole + 1.0;
    if (fraction < 0.5) return whole;
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

}  // namespace

double IncrementalValue::GetValueOnLevel(int32_t level) const {
    // In 64 bits: a level read from an old save may be anything, and level - 1 must not overflow.
    const int64_t steps = static_cast<int64_t>(level) - 1;
    switch (UseType) {
        case IncrementType::ManualEntry: {
            if (ManualValues.empty()) return 0.0;
            const int64_t last = static_cast<int64_t>(ManualValues.size()) - 1;
            return ManualValues[static_cast<size_t>(std::clamp<int64_t>(steps, 0, last))];
        }
        case IncrementType::Linear:
            return BaseValueLinear + IncrementLinear * static_cast<double>(steps);
        case IncrementType::Exponential:
            return RoundHalfToEven(BaseValueExpo * static_cast<double>(level) *
                                   std::pow(IncrementExpo, static_cast<double>(steps)));
    }
    return 0.0;
}

void IncrementalValue::Reflect(TypeBuilder<IncrementalValue>& builder) {
    builder.Field("ManualValues", &IncrementalValue::ManualValues)
        .Field("BaseValueLinear", &IncrementalValue::BaseValueLinear)
        .Field("IncrementLinear", &IncrementalValue::IncrementLinear)
        .Field("BaseValueExpo", &IncrementalValue::BaseValueExpo)
        .Field("IncrementExpo", &IncrementalValue::IncrementExpo)
        .Field("UseType", &IncrementalValue::UseType);
}

}  // namespace halvorn
