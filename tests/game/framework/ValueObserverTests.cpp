/*
 * Exercises an observer that listens to a reference asset and fires its response list when the
 * asset is written. Observe builds one on an inactive object, hooks its responses to a journal and
 * then activates it; Responses counts what has arrived since the last call. The tests cover when
 * listening begins and ends, and which writes pass the optional condition. Writes made outside a
 * frame reach the observer immediately, so many tests need no frames at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/framework/ValueObserver.h"
#include "game/framework/Vector3Ref.h"
#include "tests/game/framework/Journal.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Journal;

// Runs a step of the test from inside a frame, at the update phase.
class DuringUpdate : public Component {
public:
    std::function<void()> Do;
    void OnUpdate() override {
        // An empty function is allowed, so a test can silence the component by assigning nullptr.
        if (Do) Do();
    }
};

class ValueObservers : public testing::WorldTest {
protected:
    Journal journal;

    ValueObserver& Observe(RefValue& reference, bool waitUntilStart) {
        GameObject& object = Make("Observer");
        // The object is inactive while the component is filled in, so the observer first becomes
        // enabled with its reference, wait flag and response in place. Conditions set by a test
        // after this helper returns are still honoured, because they are read when a write
        // arrives.
        object.SetActive(false);
        auto& observer = object.AddComponent<ValueObserver>();
        observer.Reference = &reference;
        observer.WaitUntilStart = waitUntilStart;
        journal.AddTo(observer.OnReferenceChanged, "responded");
        object.SetActive(true);
        return observer;
    }
    // Taking the entries also empties the journal, so a second call without a new write gives 0.
    size_t Responses() { return journal.Take().size(); }
};

TEST_F(ValueObservers, WaitUntilStartIgnoresSetUpAndFirstFrameWritesAndAnswersFromTheNextFrame) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    Observe(*level, true);
    level->SetValue(1);
    auto& writer = Make("Writer").AddComponent<DuringUpdate>();
    // Runs in both frames below and writes 2 each time. The first write falls in the observer's
    // first frame and is ignored; the second is answered although the value has not changed, so
    // responses follow writes and not differences.
    writer.Do = [&] { level->SetValue(2); };
    Frames(1);
    EXPECT_EQ(Responses(), 0u);
    Frames(1);
    EXPECT_EQ(Responses(), 1u);
    writer.Do = nullptr;
    // Once the wait is over, a write from outside a frame is answered too.
    level->SetValue(3);
    EXPECT_EQ(Responses(), 1u);
}

TEST_F(ValueObservers, WithoutWaitingItAnswersFromCreation) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    Observe(*level, false);
    level->SetValue(1);
    EXPECT_EQ(Responses(), 1u);
}

TEST_F(ValueObservers, ADisabledObserverIsDeafAndAnswersAgainWhenEnabled) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    ValueObserver& observer = Observe(*level, false);
    observer.SetEnabled(false);
    level->SetValue(1);
    EXPECT_EQ(Responses(), 0u);
    // A disabled observer has really unsubscribed; it does not stay on the asset's list and drop
    // the calls.
    EXPECT_EQ(level->OnValueChanged.SubscriberCount(), 0u);
    observer.SetEnabled(true);
    // Only this write is answered. The 1 written while the observer was disabled is not made up
    // for on enabling.
    level->SetValue(2);
    EXPECT_EQ(Responses(), 1u);
}

TEST_F(ValueObservers, ADestroyedObserverLeavesNoSubscriptionOnTheAsset) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    ValueObserver& observer = Observe(*level, false);
    world.Destroy(observer.GetGameObject());
    // The subscription is checked a frame after Destroy. The asset outlives the observer, so an
    // entry left on its list would call into a component that is gone.
    Frames(1);
    EXPECT_EQ(level->OnValueChanged.SubscriberCount(), 0u);
    level->SetValue(1);
    EXPECT_EQ(Responses(), 0u);
}

// Deactivation stops routines; the gate must still open once the observer is back.
TEST_F(ValueObservers, AnObserverSwitchedOffInItsFirstFrameStillOpensItsGateLater) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    ValueObserver& observer = Observe(*level, true);
    GameObject& object = observer.GetGameObject();
    Make("Switch").AddComponent<DuringUpdate>().Do = [&] { object.SetActive(false); };
    Frames(1);
    // The switch has to go first: its update would turn the observer's object off again in the
    // next frame.
    world.FindObject("Switch")->SetActive(false);
    object.SetActive(true);
    // Being active again is not enough. The wait starts over on reactivation, so this write is
    // ignored and the one after the next frame is answered.
    level->SetValue(1);
    EXPECT_EQ(Responses(), 0u);
    Frames(1);
    level->SetValue(2);
    EXPECT_EQ(Responses(), 1u);
}

// In 32-bit floats 0.1 + 0.2 happens to land on 0.3 exactly, so a neighbouring float shows the tolerance.
TEST_F(ValueObservers, FloatEqualToIsApproximate) {
    auto* speed = world.Assets().Create<FloatRef>("test/Speed");
    ValueObserver& observer = Observe(*speed, false);
    observer.HasCondition = true;
    observer.ResponseIfNumberComparison = NumberValueComparisonRule::EqualTo;
    observer.CompareToValueFloat = 0.3f;
    // The first two values count as equal to 0.3 and 0.31 does not, which makes two responses.
    for (float value : {0.1f + 0.2f, std::nextafter(0.3f, 1.0f), 0.31f}) {
        speed->SetValue(value);
    }
    EXPECT_EQ(Responses(), 2u);
}

TEST_F(ValueObservers, IntLessOrEqualFiveAnswersFiveAndFourButNotSix) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    ValueObserver& observer = Observe(*level, false);
    observer.HasCondition = true;
    observer.ResponseIfNumberComparison = NumberValueComparisonRule::LessOrEqual;
    observer.CompareToValueInt = 5;
    std::vector<std::string> answered;
    // The journal entry is replaced by a handler that records the value, so the test can tell
    // which writes were answered and in what order. Reading the asset inside the handler works
    // because the new value is stored before listeners are told.
    observer.OnReferenceChanged.Clear();
    observer.OnReferenceChanged.Add(HandleId{}, [&] { answered.push_back(std::to_string(level->Value())); });
    for (int value : {5, 4, 6}) level->SetValue(value);
    EXPECT_EQ(answered, (std::vector<std::string>{"5", "4"}));
}

TEST_F(ValueObservers, BoolFalseRuleAnswersOnlyWritesOfFalse) {
    auto* alive = world.Assets().Create<BoolRef>("test/Alive");
    ValueObserver& observer = Observe(*alive, false);
    observer.HasCondition = true;
    observer.CompareToValueBool = BoolValueComparisonRule::False;
    // Two of the four writes are false, and both are answered even though nothing else marks them
    // as changes.
    for (bool value : {true, false, true, false}) alive->SetValue(value);
    EXPECT_EQ(Responses(), 2u);
}

TEST_F(ValueObservers, Float01UsesItsOwnCompareValue) {
    auto* fill = world.Assets().Create<Float01Ref>("test/Fill");
    ValueObserver& observer = Observe(*fill, false);
    observer.HasCondition = true;
    observer.ResponseIfNumberComparison = NumberValueComparisonRule::GreaterOrEqual;
    // This threshold belongs to plain floats. Were it used by mistake, 0.2 would pass as well and
    // the count would be 3 instead of 2.
    observer.CompareToValueFloat = 0.0f;
    observer.CompareToValueFloat01 = 0.5f;
    for (float value : {0.2f, 0.5f, 3.0f}) fill->SetValue(value);
    EXPECT_EQ(Responses(), 2u);
}

TEST_F(ValueObservers, AConditionOnAVectorIsIgnoredAndEveryWriteIsAnswered) {
    auto* position = world.Assets().Create<Vector3Ref>("test/Position");
    ValueObserver& observer = Observe(*position, false);
    observer.HasCondition = true;
    observer.ResponseIfNumberComparison = NumberValueComparisonRule::GreaterThan;
    // No coordinate here comes near this threshold, so a condition that was applied would block
    // both writes. The second write repeats the first and is answered as well.
    observer.CompareToValueFloat = 1e9f;
    position->SetValue({1, 0, 0});
    position->SetValue({1, 0, 0});
    EXPECT_EQ(Responses(), 2u);
}

TEST_F(ValueObservers, WithoutAConditionAComparableValueIsAnsweredAlways) {
    auto* level = world.Assets().Create<IntRef>("test/Level");
    ValueObserver& observer = Observe(*level, false);
    // The rule and threshold are filled in but HasCondition is left off, so 1 is answered although
    // it is not greater than 100.
    observer.ResponseIfNumberComparison = NumberValueComparisonRule::GreaterThan;
    observer.CompareToValueInt = 100;
    level->SetValue(1);
    EXPECT_EQ(Responses(), 1u);
}

TEST_F(ValueObservers, AMissingReferenceIsReportedAndNothingElseHappens) {
    // The capture must exist before the component does, so that a report made while it is being
    // added is caught too.
    LogCapture log;
    GameObject& object = Make("Observer");
    object.AddComponent<ValueObserver>();
    Frames(2);
    // The message has to name both the empty field and the object, so that the faulty scene entry
    // can be found.
    EXPECT_TRUE(log.Contains("Reference"));
    EXPECT_TRUE(log.Contains("Observer"));
}

}  // namespace
}  // namespace halvorn
