/*
 * Checks a component that copies one of its own fields into a reference asset, choosing the field
 * by the asset's kind and the moment by SetOn. The Setter helper fills the fields with distinct
 * values, leaves the object inactive and counts the asset's notifications. Tests then either call
 * SetValue directly or activate the object and let the chosen moment trigger the write.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/AssetDatabase.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/framework/UpgradableSoRef.h"
#include "game/framework/ValueSetter.h"
#include "game/framework/Vector2Ref.h"
#include "game/framework/Vector3Ref.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class ValueSetters : public testing::WorldTest {
protected:
    // Shared by every asset a test passes to Setter, so tests that loop over cases reset it first.
    int notifications = 0;

    // A setter with every field filled, so that a write of the wrong field would show.
    ValueSetter& Setter(RefValue* reference, SetTime setOn = SetTime::FirstFrame) {
        GameObject& object = Make("Setter");
        // The object is still inactive when the helper returns. Nothing is written until the test
        // calls SetValue or activates it.
        object.SetActive(false);
        auto& setter = object.AddComponent<ValueSetter>();
        setter.Reference = reference;
        setter.SetOn = setOn;
        setter.IntValue = 7;
        setter.FloatValue = 2.5f;
        setter.Float01Value = 0.75f;
        setter.BoolValue = true;
        setter.Vector3Value = {1, 2, 3};
        setter.Vector2Value = {4, 5};
        setter.TransformValue = Make("Target").Handle();
        // Subscribing before activation lets the counter see a write made during it. A second
        // Setter call on the same asset would subscribe twice and count each write double.
        if (reference) reference->OnValueChanged.Subscribe([this] { ++notifications; });
        return setter;
    }
};

TEST_F(ValueSetters, WritesTheFieldOfTheReferencesKindAndNotifiesOnce) {
    auto& assets = world.Assets();
    auto* count = assets.Create<IntRef>("i");
    auto* speed = assets.Create<FloatRef>("f");
    auto* fill = assets.Create<Float01Ref>("f01");
    auto* alive = assets.Create<BoolRef>("b");
    auto* stick = assets.Create<Vector2Ref>("v2");
    auto* position = assets.Create<Vector3Ref>("v3");
    auto* target = assets.Create<TransformRef>("t");
    struct Case {
        RefValue* Reference;
        std::function<void()> Check;
    };
    // Expected values with commas inside braces are wrapped in parentheses, as the preprocessor
    // would otherwise split them into extra macro arguments.
    const Case cases[] = {
        {count, [&] { EXPECT_EQ(count->Value(), 7); }},
        {speed, [&] { EXPECT_FLOAT_EQ(speed->Value(), 2.5f); }},
        {fill, [&] { EXPECT_FLOAT_EQ(fill->Value(), 0.75f); }},
        {alive, [&] { EXPECT_TRUE(alive->Value()); }},
        {stick,
         [&] {
             EXPECT_EQ(stick->Value(), (Vector2{4, 5}));
         }},
        {position,
         [&] {
             EXPECT_EQ(position->Value(), (Vector3{1, 2, 3}));
         }},
        {target, [&] { EXPECT_EQ(target->Value(), &world.FindObject("Target")->GetTransform()); }},
    };
    for (const Case& c : cases) {
        notifications = 0;
        ValueSetter& setter = Setter(c.Reference);
        setter.SetValue();
        // Must run before the clean-up below, because the transform case compares against the live
        // Target object.
        c.Check();
        EXPECT_EQ(notifications, 1) << c.Reference->Path();
        world.Destroy(setter.GetGameObject());
        // Each Setter call makes another Target. Removing it keeps the lookup by name in the
        // transform case from finding one left by an earlier round.
        world.Destroy(*world.FindObject("Target"));
        Frames(1);
    }
}

TEST_F(ValueSetters, AnUpgradableSoRefIsLeftAloneAndNobodyIsNotified) {
    auto* focus = world.Assets().Create<UpgradableSoRef>("u");
    // SetValue is called with the other fields filled, yet this kind takes none of them and no
    // notification goes out.
    Setter(focus).SetValue();
    EXPECT_EQ(focus->Value(), nullptr);
    EXPECT_EQ(notifications, 0);
}

TEST_F(ValueSetters, WritesAtTheMomentItsSetOnNames) {
    struct Case {
        SetTime SetOn;
        int AfterCreation;  // writes after activation
        int AfterFirstFrame;
        int AfterReEnable;
    };
    // The counts are running totals. WhenEnabled gives 1 on activation, still 1 after a frame, and
    // 2 after being disabled and enabled; the other two moments come only once.
    const Case cases[] = {
        {SetTime::WhenCreated, 1, 1, 1},
        {SetTime::WhenEnabled, 1, 1, 2},
        {SetTime::FirstFrame, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // A name per case gives each setter its own asset, so the subscription of an earlier case
        // does not count this case's writes.
        auto* count = world.Assets().Create<IntRef>("count" + std::to_string(static_cast<int>(c.SetOn)));
        notifications = 0;
        ValueSetter& setter = Setter(count, c.SetOn);
        setter.GetGameObject().SetActive(true);
        EXPECT_EQ(notifications, c.AfterCreation) << static_cast<int>(c.SetOn);
        Frames(1);
        EXPECT_EQ(notifications, c.AfterFirstFrame) << static_cast<int>(c.SetOn);
        setter.SetEnabled(false);
        setter.SetEnabled(true);
        Frames(1);
        EXPECT_EQ(notifications, c.AfterReEnable) << static_cast<int>(c.SetOn);
    }
}

}  // namespace
}  // namespace halvorn
