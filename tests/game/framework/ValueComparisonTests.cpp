/*
 * Pins down how a reference value is compared with a threshold. Parameterized suites feed number
 * pairs and rules straight into Compare, while the later tests pass reference assets through
 * GetComparisonResult, which picks the threshold that belongs to the asset's kind. Rules outside
 * the enum and kinds that cannot be compared must give false rather than fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/AssetDatabase.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/framework/UpgradableSoRef.h"
#include "game/framework/ValueComparison.h"
#include "game/framework/Vector2Ref.h"
#include "game/framework/Vector3Ref.h"
#include "tests/support/CaseName.h"

namespace halvorn {
namespace {

using Rule = NumberValueComparisonRule;

struct IntCase {
    int32_t Value;
    Rule Comparison;
    int32_t CompareTo;
    bool Holds;
};

// Google Test finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of IntCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const IntCase& c, std::ostream* out) {
    *out << c.Value << " rule " << static_cast<int>(c.Comparison) << " " << c.CompareTo;
}

class IntComparison : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntComparison, FollowsTheRule) {
    const IntCase& c = GetParam();
    EXPECT_EQ(ValueComparison::Compare(c.Value, c.CompareTo, c.Comparison), c.Holds);
}

// Turns a rule into a piece of a test name. The order of NAMES must follow the enum's numeric
// values, or cases would run under the wrong name. Values outside the table get their number
// instead: 5 becomes Rule5.
std::string RuleName(Rule rule) {
    constexpr const char* NAMES[] = {"LessThan", "LessOrEqual", "EqualTo", "GreaterOrEqual", "GreaterThan"};
    const auto index = static_cast<int32_t>(rule);
    // The index is signed, so the cast value -1 is caught by the lower bound and never reaches the
    // array.
    return index >= 0 && index < 5 ? NAMES[index] : "Rule" + std::to_string(index);
}

// The valid rules come in pairs, one case that holds and one that does not, placed at the
// threshold 5 or one step from it. The two cast rules compare 5 with 5, where a fallback to any
// rule that accepts equality would wrongly give true.
INSTANTIATE_TEST_SUITE_P(
    Rules, IntComparison,
    ::testing::Values(IntCase{4, Rule::LessThan, 5, true}, IntCase{5, Rule::LessThan, 5, false},
                      IntCase{5, Rule::LessOrEqual, 5, true}, IntCase{6, Rule::LessOrEqual, 5, false},
                      IntCase{5, Rule::EqualTo, 5, true}, IntCase{4, Rule::EqualTo, 5, false},
                      IntCase{5, Rule::GreaterOrEqual, 5, true}, IntCase{4, Rule::GreaterOrEqual, 5, false},
                      IntCase{6, Rule::GreaterThan, 5, true}, IntCase{5, Rule::GreaterThan, 5, false},
                      IntCase{5, static_cast<Rule>(5), 5, false},
                      IntCase{5, static_cast<Rule>(-1), 5, false}),
    [](const auto& test) {
        // Google Test needs parameter names to be unique within the suite and made of letters,
        // digits and underscores, so a new case must differ from the others in its value, rule or
        // threshold.
        return CaseName(test.param.Value, RuleName(test.param.Comparison), test.param.CompareTo);
    });

struct FloatCase {
    float Value;
    Rule Comparison;
    float CompareTo;
    bool Holds;
};

void PrintTo(const FloatCase& c, std::ostream* out) {
    *out << c.Value << " rule " << static_cast<int>(c.Comparison) << " " << c.CompareTo;
}

class FloatComparison : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatComparison, FollowsTheRule) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(ValueComparison::Compare(c.Value, c.CompareTo, c.Comparison), c.Holds);
}

// The EqualTo cases show that the tolerance grows with the operands. A gap of 0.5 at one million
// is accepted, being 0.00005 percent, while a gap of only 0.01 at one thousand is refused, being
// 0.001 percent. Beside zero even 1e-30 counts as different, so there is no fixed margin of that
// size. The ordering cases sit on or just under 0.3 to show which rules include equality.
INSTANTIATE_TEST_SUITE_P(Rules, FloatComparison,
                         ::testing::Values(FloatCase{0.1f + 0.2f, Rule::EqualTo, 0.3f, true},
                                           FloatCase{1000000.0f, Rule::EqualTo, 1000000.5f, true},
                                           FloatCase{std::nextafter(0.3f, 1.0f), Rule::EqualTo, 0.3f, true},
                                           FloatCase{1000.0f, Rule::EqualTo, 1000.01f, false},
                                           FloatCase{0.0f, Rule::EqualTo, 0.0f, true},
                                           FloatCase{0.0f, Rule::EqualTo, 1e-30f, false},
                                           FloatCase{0.29f, Rule::LessThan, 0.3f, true},
                                           FloatCase{0.3f, Rule::GreaterOrEqual, 0.3f, true},
                                           FloatCase{0.3f, Rule::GreaterThan, 0.3f, false},
                                           FloatCase{0.3f, static_cast<Rule>(9), 0.3f, false}),
                         [](const auto& test) {
                             return CaseName(test.param.Value, RuleName(test.param.Comparison),
                                             test.param.CompareTo);
                         });

TEST(ValueComparison, BoolRulesMatchTheValue) {
    EXPECT_TRUE(ValueComparison::Compare(true, BoolValueComparisonRule::True));
    EXPECT_FALSE(ValueComparison::Compare(false, BoolValueComparisonRule::True));
    EXPECT_TRUE(ValueComparison::Compare(false, BoolValueComparisonRule::False));
    EXPECT_FALSE(ValueComparison::Compare(true, BoolValueComparisonRule::False));
    // The value 2 names neither rule; it must not be treated as True merely because it is
    // non-zero.
    EXPECT_FALSE(ValueComparison::Compare(true, static_cast<BoolValueComparisonRule>(2)));
}

TEST(ValueComparison, OnlyNumbersAndBoolsAreComparable) {
    AssetDatabase assets;
    EXPECT_TRUE(ValueComparison::IsComparableNumber(assets.Create<IntRef>("i")));
    EXPECT_TRUE(ValueComparison::IsComparableNumber(assets.Create<FloatRef>("f")));
    EXPECT_TRUE(ValueComparison::IsComparableNumber(assets.Create<Float01Ref>("f01")));
    EXPECT_FALSE(ValueComparison::IsComparableNumber(assets.Create<BoolRef>("b")));
    // Find returns the asset that the line above created under the same name, so these two lines
    // must stay in this order.
    EXPECT_TRUE(ValueComparison::IsComparableBool(assets.Find<BoolRef>("b")));
    // The element type is spelled out because pointers to different classes and nullptr give the
    // compiler no common type to deduce.
    for (RefValue* other : std::initializer_list<RefValue*>{
             assets.Create<Vector2Ref>("v2"), assets.Create<Vector3Ref>("v3"),
             assets.Create<TransformRef>("t"), assets.Create<UpgradableSoRef>("u"), nullptr}) {
        EXPECT_FALSE(ValueComparison::IsComparable(other));
        // The thresholds are huge and the rule is LessOrEqual, so nearly any number would pass.
        // False therefore means that the kind itself was refused, and a null reference is refused
        // in the same way.
        EXPECT_FALSE(ValueComparison::GetComparisonResult(
            other, Rule::LessOrEqual, BoolValueComparisonRule::False, 1e9f, 1e9f, 1000000));
    }
}

// Each kind is compared with its own compare value, never with another kind's.
TEST(ValueComparison, EachKindUsesItsOwnCompareValue) {
    AssetDatabase assets;
    auto* count = assets.Create<IntRef>("i", 5);
    auto* speed = assets.Create<FloatRef>("f", 2.0f);
    auto* fill = assets.Create<Float01Ref>("f01", 0.5f);
    auto* alive = assets.Create<BoolRef>("b", false);
    // Fixes the number rule to EqualTo and the bool rule to True, so that only the three
    // thresholds vary between calls.
    auto equalTo = [](RefValue* reference, float toFloat, float toFloat01, int32_t toInt) {
        return ValueComparison::GetComparisonResult(reference, Rule::EqualTo, BoolValueComparisonRule::True,
                                                    toFloat, toFloat01, toInt);
    };
    EXPECT_TRUE(equalTo(count, 0, 0, 5));
    // The matching 5 now sits in the two float thresholds and the integer one is 0, so reading a
    // wrong field would turn this true. The speed and fill pairs below swap their thresholds in
    // the same way.
    EXPECT_FALSE(equalTo(count, 5, 5, 0));
    EXPECT_TRUE(equalTo(speed, 2, 0, 0));
    EXPECT_FALSE(equalTo(speed, 0, 2, 2));
    EXPECT_TRUE(equalTo(fill, 0, 0.5f, 0));
    EXPECT_FALSE(equalTo(fill, 0.5f, 0, 0));
    // The asset holds false and the lambda asks for True. The zero thresholds would satisfy
    // EqualTo if the bool were treated as a number.
    EXPECT_FALSE(equalTo(alive, 0, 0, 0));
    EXPECT_TRUE(
        ValueComparison::GetComparisonResult(alive, Rule::EqualTo, BoolValueComparisonRule::False, 0, 0, 0));
}

}  // namespace
}  // namespace halvorn
