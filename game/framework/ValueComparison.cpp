/*
 * Decides whether a reference value meets a condition. GetComparisonResult finds the reference's
 * kind by dynamic_cast and hands its value, with the compare value for that kind, to a Compare
 * overload. The two number overloads share CompareOrdered and differ in how they decide equality.
 * Nothing here keeps state between calls.
 */
#include "game/framework/ValueComparison.h"

#include "engine/core/Math.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"

namespace halvorn {

namespace {

// The caller works out equal, because ints need exact equality and floats a tolerance; the other
// four rules use the plain operators. For value 3 and compareTo 5, LessThan and LessOrEqual hold
// and the rest do not.
template <class T>
bool CompareOrdered(T value, T compareTo, NumberValueComparisonRule rule, bool equal) {
    switch (rule) {
        case NumberValueComparisonRule::LessThan:
            return value < compareTo;
        case NumberValueComparisonRule::LessOrEqual:
            return value <= compareTo;
        case NumberValueComparisonRule::EqualTo:
            return equal;
        case NumberValueComparisonRule::GreaterOrEqual:
            return value >= compareTo;
        case NumberValueComparisonRule::GreaterThan:
            return value > compareTo;
    }
    return false;
}

}  // namespace

// A null reference gives false, since dynamic_cast on a null pointer yields null.
bool ValueComparison::IsComparableNumber(const RefValue* reference) {
    return dynamic_cast<const IntRef*>(reference) != nullptr ||
           dynamic_cast<const FloatRef*>(reference) != nullptr ||
           dynamic_cast<const Float01Ref*>(reference) != nullptr;
}

bool ValueComparison::IsComparableBool(const RefValue* reference) {
    return dynamic_cast<const BoolRef*>(reference) != nullptr;
}

bool ValueComparison::IsComparable(const RefValue* reference) {
    return IsComparableNumber(reference) || IsComparableBool(reference);
}

// An IntRef holding 7 with compareToInt 5 and GreaterThan gives true, whatever the two float
// arguments and boolRule say.
bool ValueComparison::GetComparisonResult(const RefValue* reference, NumberValueComparisonRule numberRule,
                                          BoolValueComparisonRule boolRule, float compareToFloat,
                                          float compareToFloat01, int32_t compareToInt) {
    if (const auto* intRef = dynamic_cast<const IntRef*>(reference)) {
        return Compare(intRef->Value(), compareToInt, numberRule);
    }
    if (const auto* floatRef = dynamic_cast<const FloatRef*>(reference)) {
        return Compare(floatRef->Value(), compareToFloat, numberRule);
    }
    if (const auto* float01Ref = dynamic_cast<const Float01Ref*>(reference)) {
        return Compare(float01Ref->Value(), compareToFloat01, numberRule);
    }
    if (const auto* boolRef = dynamic_cast<const BoolRef*>(reference)) {
        return Compare(boolRef->Value(), boolRule);
    }
    // Null also ends here, as all four casts fail.
    return false;
}

bool ValueComparison::Compare(int32_t value, int32_t compareTo, NumberValueComparisonRule rule) {
    return CompareOrdered(value, compareTo, rule, value == compareTo);
}

bool ValueComparison::Compare(float value, float compareTo, NumberValueComparisonRule rule) {
    return CompareOrdered(value, compareTo, rule, Mathf::Approximately(value, compareTo));
}

bool ValueComparison::Compare(bool value, BoolValueComparisonRule rule) {
    switch (rule) {
        case BoolValueComparisonRule::True:
            return value;
        case BoolValueComparisonRule::False:
            return !value;
    }
    return false;
}

}  // namespace halvorn
