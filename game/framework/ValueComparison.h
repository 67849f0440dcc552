#pragma once

#include <cstdint>

namespace halvorn {

class RefValue;

enum class NumberValueComparisonRule : int32_t {
    LessThan = 0,
    LessOrEqual = 1,
    EqualTo = 2,
    GreaterOrEqual = 3,
    GreaterThan = 4,
};

enum class BoolValueComparisonRule : int32_t {
    True = 0,
    False = 1,
};

// The condition that value observers and game event listeners put on a reference value. Both must
// judge a value in exactly the same way (designers set them up side by side), so there is one copy of
// the rules, here.
struct ValueComparison {
    // Int, float and fraction values, and anything derived from them.
    static bool IsComparableNumber(const RefValue* reference);
    static bool IsComparableBool(const RefValue* reference);
    // Empty references, vectors, nodes and upgradable values have no order and no truth.
    static bool IsComparable(const RefValue* reference);

    // Each kind of number value is compared with its own compare value; anything not comparable, and
    // a rule outside the known ones (bad content), gives false.
    static bool GetComparisonResult(const RefValue* reference, NumberValueComparisonRule numberRule,
                                    BoolValueComparisonRule boolRule, float compareToFloat,
                                    float compareToFloat01, int32_t compareToInt);

    static bool Compare(int32_t value, int32_t compareTo, NumberValueComparisonRule rule);
    // EqualTo is approximate, so that a value reached by arithmetic (0.1 + 0.2) still equals 0.3.
    static bool Compare(float value, float compareTo, NumberValueComparisonRule rule);
    static bool Compare(bool value, BoolValueComparisonRule rule);
};

}  // namespace halvorn
