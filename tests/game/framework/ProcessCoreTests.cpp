/*
 * Runs a timed process through a subclass that records its hooks, with the test world supplying
 * the time. StartProcessing leads to OnProcessStart, and the callback handed over there sets the
 * clock going. OnProcess then sees the percentage rise until the run ends with OnProcessEndAction
 * followed by OnProcessEnd, unless a forced stop cuts it short. Progress is compared with a small
 * tolerance because time moves in steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/framework/ProcessCore.h"
#include "tests/game/framework/Journal.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Journal;
using Names = std::vector<std::string>;

// What the test subclass does with the callback it gets at the start: call it right there, keep it
// for the test, or stop the process instead.
enum class Preparation { AtOnce, Hold, Refuse };

class TestProcess : public ProcessCore {
public:
    // Must be set before the process starts, since the hooks write to it without a null check.
    Journal* Into = nullptr;
    Preparation Prepare = Preparation::AtOnce;
    // Filled by Hold and overwritten by the next held start, so tests copy it to keep an earlier
    // run's callback.
    std::function<void()> Held;
    std::function<void()> WhenEnded;
    std::vector<float> Steps;
    int Ends = 0;

protected:
    void OnProcessStart(std::function<void()> onPreparationCompleted) override {
        Into->Note("start");
        switch (Prepare) {
            case Preparation::AtOnce:
                onPreparationCompleted();
                break;
            case Preparation::Hold:
                Held = std::move(onPreparationCompleted);
                break;
            case Preparation::Refuse:
                ForceStopProcessing();
                break;
        }
    }
    void OnProcess() override { Steps.push_back(CurrentProcessPercentage); }
    void OnProcessEnd() override {
        ++Ends;
        // Both values are read inside the hook, to show that the process is already idle and back
        // at 0 when it is called.
        Into->Note(std::string("end working=") + (IsWorking() ? "1" : "0") +
                   " at=" + std::to_string(CurrentProcessPercentage));
        // Comes last so that a run chained from here notes its "start" after this run's "end".
        if (WhenEnded) WhenEnded();
    }
    void OnProcessForcedToStop() override { Into->Note("stopped"); }
};

class Processes : public testing::WorldTest {
protected:
    Journal journal;
    TestProcess& process = Create();

    TestProcess& Create() {
        auto& created = Make("Process").AddComponent<TestProcess>();
        created.Into = &journal;
        // With a duration of one second, the percentage equals the game seconds since the clock
        // started.
        created.ProcessingDuration = 1.0f;
        created.OnProcessEndAction.Subscribe([this, &created] {
            journal.Note(std::string("action working=") + (created.IsWorking() ? "1" : "0"));
        });
        return created;
    }
};

TEST_F(Processes, TheDefaultDurationIsThreeSeconds) {
    EXPECT_FLOAT_EQ(TestProcess().ProcessingDuration, 3.0f);
}

TEST_F(Processes, ARunClimbsLinearlyInGameTimeAndEndsWithTheActionBeforeOnProcessEnd) {
    process.StartProcessing();
    EXPECT_TRUE(process.IsWorking());
    Seconds(0.5f);
    EXPECT_NEAR(process.CurrentProcessPercentage, 0.5f, 0.021f);
    EXPECT_TRUE(process.IsWorking());
    Seconds(0.52f);
    EXPECT_FALSE(process.IsWorking());
    EXPECT_EQ(process.CurrentProcessPercentage, 0.0f);
    EXPECT_EQ(journal.Take(), (Names{"start", "action working=0", "end working=0 at=0.000000"}));
    ASSERT_FALSE(process.Steps.empty());
    for (size_t i = 1; i < process.Steps.size(); ++i) EXPECT_GE(process.Steps[i], process.Steps[i - 1]);
    // The last step must report the full 1, although the percentage reads 0 once the run is over.
    EXPECT_EQ(process.Steps.back(), 1.0f);
}

TEST_F(Processes, StartingTwiceRunsOnce) {
    process.StartProcessing();
    Seconds(0.5f);
    process.StartProcessing();
    // This makes 1.1 s since the first start but just 0.6 s since the second. The run could not
    // have ended if the second call had restarted the clock.
    Seconds(0.6f);
    EXPECT_EQ(process.Ends, 1);
    Seconds(2.0f);
    EXPECT_EQ(process.Ends, 1);
    EXPECT_EQ(journal.Entries().front(), "start");
    // The three entries are start, action and end; the second start left no trace.
    EXPECT_EQ(journal.Entries().size(), 3u);
}

TEST_F(Processes, StoppingAnIdleProcessCallsNothing) {
    process.ForceStopProcessing();
    EXPECT_EQ(journal.Take(), Names{});
}

TEST_F(Processes, AStopAtNinetyPercentRaisesNothingAndTheNextRunStartsFromZero) {
    process.StartProcessing();
    Seconds(0.9f);
    EXPECT_NEAR(process.CurrentProcessPercentage, 0.9f, 0.021f);
    process.ForceStopProcessing();
    EXPECT_FALSE(process.IsWorking());
    EXPECT_EQ(process.CurrentProcessPercentage, 0.0f);
    // The stopped run would have ended 0.1 s into this wait, so an end that was still pending
    // would show in the journal.
    Seconds(1.0f);
    EXPECT_EQ(journal.Take(), (Names{"start", "stopped"}));
    EXPECT_EQ(process.CurrentProcessPercentage, 0.0f);

    process.StartProcessing();
    Seconds(0.5f);
    EXPECT_NEAR(process.CurrentProcessPercentage, 0.5f, 0.021f);
    // Now 0.9 s into the new run. Progress carried over from the stopped one would have ended it
    // already.
    Seconds(0.4f);
    EXPECT_EQ(process.Ends, 0);
    Seconds(0.12f);
    EXPECT_EQ(process.Ends, 1);
}

TEST_F(Processes, ATimeScaleOfZeroFreezesARunningProcess) {
    process.StartProcessing();
    Seconds(0.3f);
    const float before = process.CurrentProcessPercentage;
    world.GetTime().SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(process.CurrentProcessPercentage, before);
    EXPECT_TRUE(process.IsWorking());
    world.GetTime().SetTimeScale(1.0f);
    // 0.3 s before the pause and 0.72 s after it make 1.02 s, just past the duration; the five
    // paused seconds must not count.
    Seconds(0.72f);
    EXPECT_EQ(process.Ends, 1);
}

// Stack givers chain the next run from OnProcessEnd; at duration 0 that must not recurse.
TEST_F(Processes, ChainingAtZeroDurationCompletesOneRunPerUpdate) {
    process.ProcessingDuration = 0.0f;
    process.WhenEnded = [this] {
        // The limit keeps the chain finite. If runs completed inside StartProcessing, the calls
        // would nest and Ends would reach 1000 at once.
        if (process.Ends < 1000) process.StartProcessing();
    };
    process.StartProcessing();
    EXPECT_EQ(process.Ends, 0);
    Frames(1);
    EXPECT_EQ(process.Ends, 1);
    Frames(3);
    // One frame and then three more give four ends, and the fifth run has already started.
    EXPECT_EQ(process.Ends, 4);
    EXPECT_TRUE(process.IsWorking());
}

TEST_F(Processes, ASubclassThatRefusesToStartEndsUpIdle) {
    process.Prepare = Preparation::Refuse;
    process.StartProcessing();
    EXPECT_FALSE(process.IsWorking());
    Seconds(2.0f);
    EXPECT_EQ(journal.Take(), (Names{"start", "stopped"}));
}

TEST_F(Processes, TheClockWaitsForThePreparationAndAStaleCallbackIsIgnored) {
    process.Prepare = Preparation::Hold;
    process.StartProcessing();
    // Twice the duration passes while the callback is held, and the run must not end: time spent
    // on preparation does not count.
    Seconds(2.0f);
    EXPECT_TRUE(process.IsWorking());
    EXPECT_EQ(process.Ends, 0);
    auto first = process.Held;
    process.ForceStopProcessing();
    first();  // after the stop: nothing may start
    EXPECT_FALSE(process.IsWorking());
    Seconds(2.0f);
    EXPECT_EQ(process.Ends, 0);

    process.StartProcessing();
    auto second = process.Held;
    first();  // belongs to the stopped run: must not start this one
    Seconds(2.0f);
    EXPECT_EQ(process.Ends, 0);
    EXPECT_TRUE(process.Steps.empty());
    second();
    second();  // once is enough
    // Half a second after the callback the run is half done, so the repeated call neither
    // restarted it nor made it faster.
    Seconds(0.5f);
    EXPECT_NEAR(process.CurrentProcessPercentage, 0.5f, 0.021f);
    Seconds(0.52f);
    EXPECT_EQ(process.Ends, 1);
    Seconds(2.0f);
    EXPECT_EQ(process.Ends, 1);
}

TEST_F(Processes, NothingCallsBackIntoADestroyedProcess) {
    TestProcess& held = Create();
    held.Prepare = Preparation::Hold;
    held.StartProcessing();
    // Copied out because the process that holds it is gone by the time it is called.
    auto callback = held.Held;
    process.StartProcessing();
    Seconds(0.5f);
    world.Destroy(process.GetGameObject());
    world.Destroy(held.GetGameObject());
    Frames(1);
    callback();
    Seconds(2.0f);
    // Destroying the running process must also end its tween. The journal then holds the two
    // starts and no stop, action or end.
    EXPECT_EQ(world.Tweens().ActiveCount(), 0);
    EXPECT_EQ(journal.Take(), (Names{"start", "start"}));
}

}  // namespace
}  // namespace halvorn
