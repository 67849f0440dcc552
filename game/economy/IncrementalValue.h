#pragma once

#include <cstdint>
#include <vector>

namespace halvorn {

template <class T>
class TypeBuilder;

enum class IncrementType : int32_t {
    ManualEntry = 0,
    Linear = 1,
    Exponential = 2,
};

// A table that turns an upgrade level (1 is the first) into a value or a price: a hand-written list, a
// linear rule or an exponential rule. Values are doubles; whoever needs a whole number truncates.
struct IncrementalValue {
    std::vector<double> ManualValues;
    double BaseValueLinear = 0.0;
    double IncrementLinear = 0.0;
    double BaseValueExpo = 0.0;
    double IncrementExpo = 0.0;
    IncrementType UseType = IncrementType::ManualEntry;

    static void Reflect(TypeBuilder<IncrementalValue>& builder);

    // Levels outside a manual list take its nearest end; an empty list gives 0.
    double GetValueOnLevel(int32_t level) const;
};

}  // namespace halvorn
