/*
 * Tests the shared value assets that tell subscribers about writes. SetValue stores first and then
 * raises OnValueChanged, even for an equal value; ValueHasChanged raises it without storing, and
 * reading raises nothing. The fixture adds up notifications, and the clamping cases run as a
 * parameterised suite on top of it. The last test covers a reference to a scene object that dies
 * before the asset does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/AssetDatabase.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/framework/Vector2Ref.h"
#include "game/framework/Vector3Ref.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class RefValues : public testing::WorldTest {
protected:
    // One total for all the values passed to Count in a test.
    int notifications = 0;
    void Count(RefValue& value) {
        value.OnValueChanged.Subscribe([this] { ++notifications; });
    }
};

TEST_F(RefValues, EveryWriteNotifiesEvenWhenTheValueIsUnchanged) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    Count(*level);
    level->SetValue(3);
    level->SetValue(3);
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(level->Value(), 3);
}

TEST_F(RefValues, SubscribersSeeTheNewValueInsideTheWrite) {
    auto* position = world.Assets().Create<Vector3Ref>("test/Position");
    Vector3 seen;
    // Runs inside SetValue. If the notification came before the store, it would copy the old
    // position.
    position->OnValueChanged.Subscribe([&] { seen = position->Value(); });
    position->SetValue({1, 2, 3});
    EXPECT_EQ(seen, (Vector3{1, 2, 3}));
}

TEST_F(RefValues, ReadingNeverNotifies) {
    auto* alive = world.Assets().Create<BoolRef>("test/Alive");
    auto* speed = world.Assets().Create<FloatRef>("test/Speed");
    auto* stick = world.Assets().Create<Vector2Ref>("test/Stick");
    Count(*alive);
    Count(*speed);
    Count(*stick);
    (void)alive->Value();
    (void)speed->Value();
    (void)stick->Value();
    EXPECT_EQ(notifications, 0);
}

TEST_F(RefValues, ValueHasChangedNotifiesWithoutWriting) {
    auto* speed = world.Assets().Create<FloatRef>("test/Speed", 4.5f);
    Count(*speed);
    speed->ValueHasChanged();
    EXPECT_EQ(notifications, 1);
    EXPECT_FLOAT_EQ(speed->Value(), 4.5f);
}

TEST_F(RefValues, AHandlerSubscribedTwiceRunsTwiceAndOneUnsubscribeRemovesOneOccurrence) {
    struct Counter {
        int Calls = 0;
        void OnChanged() { ++Calls; }
    } counter;
    auto* level = world.Assets().Create<IntRef>("test/Level");
    level->OnValueChanged.Subscribe(&counter, &Counter::OnChanged);
    level->OnValueChanged.Subscribe(&counter, &Counter::OnChanged);
    level->SetValue(1);
    EXPECT_EQ(counter.Calls, 2);
    level->OnValueChanged.Unsubscribe(&counter, &Counter::OnChanged);
    level->SetValue(2);
    // Two calls from the first write and one from the second, as a single subscription was left.
    EXPECT_EQ(counter.Calls, 3);
    level->OnValueChanged.Unsubscribe(&counter, &Counter::OnChanged);
    level->OnValueChanged.Unsubscribe(&counter, &Counter::OnChanged);  // not subscribed any more: nothing
    level->SetValue(3);
    EXPECT_EQ(counter.Calls, 3);
}

// One write to a value limited to 0 to 1, and what must be read back.
struct ClampCase {
    float Written;
    float Stored;
};

// Joins the fixture with the parameter interface, so the cases can use world and Count.
class Float01Clamping : public RefValues, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Float01Clamping, StoresTheClampedValueAndNotifies) {
    auto* fill = world.Assets().Create<Float01Ref>("test/Fill", 0.5f);
    Count(*fill);
    fill->SetValue(GetParam().Written);
    EXPECT_EQ(fill->Value(), GetParam().Stored);
    // A write that gets clamped still notifies, and does so once.
    EXPECT_EQ(notifications, 1);
}

// -0.5 and minus infinity end at 0, 7 ends at 1, and values within the range are kept. NaN
// compares false with both bounds, so simple comparisons would let it through; it must become 0.
// The lambda builds the case names from the written value, and GoogleTest needs them to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Writes, Float01Clamping,
                         ::testing::Values(ClampCase{-0.5f, 0.0f}, ClampCase{7.0f, 1.0f},
                                           ClampCase{0.25f, 0.25f}, ClampCase{0.0f, 0.0f},
                                           ClampCase{1.0f, 1.0f},
                                           ClampCase{-std::numeric_limits<float>::infinity(), 0.0f},
                                           ClampCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}),
                         [](const auto& test) { return CaseName("Written", test.param.Written); });

TEST_F(RefValues, Float01StartsClampedToo) {
    // The 3 given at creation must read as 1, so the range holds before the first write.
    auto* fill = world.Assets().Create<Float01Ref>("test/Fill", 3.0f);
    EXPECT_EQ(fill->Value(), 1.0f);
}

TEST_F(RefValues, TransformRefReadsEmptyOnceItsObjectIsDestroyed) {
    auto* target = world.Assets().Create<TransformRef>("test/Target");
    GameObject& player = Make("Player");
    Count(*target);
    target->SetValue(&player.GetTransform());
    EXPECT_EQ(target->Value(), &player.GetTransform());
    world.Destroy(player);
    Frames(1);
    // Nobody wrote to the asset, yet it must read null instead of pointing at a freed transform.
    EXPECT_EQ(target->Value(), nullptr);
    target->SetValue(nullptr);
    // The two notifications come from the two SetValue calls; the destruction itself sends none.
    EXPECT_EQ(notifications, 2);
}

}  // namespace
}  // namespace halvorn
