/*
 * Checks when routines resume and what stops them. A routine is a coroutine started on a
 * component; it runs at once up to its first wait and is resumed by later frames. Runner's
 * routines leave marks with the frame number, and the tests advance the world and compare the
 * marks. The tests for EndOfFrame and WaitUntil define small components of their own, because they
 * need other hooks or conditions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class Runner : public Component {
public:
    std::vector<std::string> Marks;
    // Filled together with Marks by Mark(), so equal indexes belong to the same event.
    std::vector<uint64_t> Frames;

    void Mark(std::string mark) {
        Marks.push_back(std::move(mark));
        Frames.push_back(GetWorld().GetTime().FrameCount());
    }

    Routine GameWait(float seconds) {
        Mark("begin");
        co_await WaitSeconds{seconds};
        Mark("end");
    }
    Routine RealWait(float seconds) {
        co_await WaitRealSeconds{seconds};
        Mark("end");
    }
    // Has no end of its own, so it shows whether something from outside stopped it.
    Routine Ticker() {
        for (;;) {
            co_await NextFrame{};
            Mark("tick");
        }
    }
    Routine Inner() {
        Mark("inner begin");
        co_await NextFrame{};
        Mark("inner end");
    }
    Routine Outer() {
        co_await Inner();
        Mark("outer end");
    }
    Routine StopsItself() {
        // Stops the routine that is making the call. The body cannot be cut off midway, so it runs
        // on to its next co_await and is not resumed from there.
        StopAllRoutines();
        Mark("still running until it yields");
        co_await NextFrame{};
        Mark("never");
    }
};

class Routines : public testing::WorldTest {
protected:
    Runner& runner = Make("runner").AddComponent<Runner>();
};

// At half speed one game second takes two real ones. With 50 frames to a second, the real wait
// ends at frame 50 and the game wait at frame 100.
TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    world.GetTime().SetTimeScale(0.5f);
    runner.StartRoutine(runner.GameWait(1.0f));
    Runner& other = Make("other").AddComponent<Runner>();
    other.StartRoutine(other.RealWait(1.0f));
    EXPECT_EQ(runner.Marks, (std::vector<std::string>{"begin"}));  // runs at once up to its first wait

    Seconds(1.0f);
    EXPECT_EQ(other.Marks, (std::vector<std::string>{"end"}));
    EXPECT_EQ(other.Frames.back(), 50u);
    EXPECT_EQ(runner.Marks.size(), 1u);
    Seconds(1.0f);
    EXPECT_EQ(runner.Marks.back(), "end");
    EXPECT_EQ(runner.Frames.back(), 100u);  // one game second is two real seconds at half speed
}

TEST_F(Routines, WaitsNeverResumeInTheFrameTheyStartedAndTimeScaleZeroHoldsGameWaits) {
    runner.StartRoutine(runner.GameWait(0.0f));
    Frames(1);
    // Even a wait of zero seconds started in frame 0 ends in frame 1, not at once.
    EXPECT_EQ(runner.Frames, (std::vector<uint64_t>{0, 1}));
    world.GetTime().SetTimeScale(0);
    runner.StartRoutine(runner.GameWait(0.1f));
    Frames(20);
    EXPECT_EQ(runner.Marks.back(), "begin");
}

TEST_F(Routines, DeactivationAndDestroyStopRoutinesButComponentDisableDoesNot) {
    runner.StartRoutine(runner.Ticker());
    Frames(2);
    runner.SetEnabled(false);
    Frames(2);
    // Two ticks before and two after disabling the component: the routine depends on the object
    // being active, not on the component being enabled.
    EXPECT_EQ(runner.Marks.size(), 4u);
    runner.SetEnabled(true);
    // Off and on again without a frame in between: the routine is stopped by the deactivation
    // itself and does not resume, so the count stays at four.
    runner.GetGameObject().SetActive(false);
    runner.GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(runner.Marks.size(), 4u);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);

    runner.StartRoutine(runner.Ticker());
    world.Destroy(runner.GetGameObject());
    Frames(2);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(runner.Marks, (std::vector<std::string>{"inner begin"}));
    Frames(1);
    // The outer routine goes on in the same frame in which the inner one ends, with no extra frame
    // for the handover.
    EXPECT_EQ(runner.Marks, (std::vector<std::string>{"inner begin", "inner end", "outer end"}));
}

TEST_F(Routines, StopByHandleAndStopFromInsideTheRoutine) {
    RoutineHandle ticker = runner.StartRoutine(runner.Ticker());
    Frames(1);
    runner.StopRoutine(ticker);
    runner.StopRoutine(ticker);  // a second stop is inert
    Frames(2);
    EXPECT_EQ(runner.Marks.size(), 1u);

    runner.Marks.clear();
    runner.StartRoutine(runner.StopsItself());
    Frames(2);
    EXPECT_EQ(runner.Marks, (std::vector<std::string>{"still running until it yields"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    struct Late : Component {
        std::vector<std::string>* Out = nullptr;
        void OnLateUpdate() override { Out->push_back("late"); }
    };
    std::vector<std::string> order;
    Late& late = Make("late").AddComponent<Late>();
    late.Out = &order;
    Frames(1);
    // Drops what the first frame wrote, so the list holds the events of one frame only.
    order.clear();
    struct Waiter : Component {
        std::vector<std::string>* Out = nullptr;
        Routine Run() {
            co_await EndOfFrame{};
            Out->push_back("end of frame");
        }
        void OnUpdate() override {
            // Starting from an update hook puts the wait inside a running frame, which is what the
            // test is about; the flag keeps later updates from starting it again.
            if (!started) StartRoutine(Run());
            started = true;
        }
        bool started = false;
    };
    Waiter& waiter = Make("waiter").AddComponent<Waiter>();
    waiter.Out = &order;
    Frames(1);  // its update starts the routine, which resumes after this very frame's late hooks
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(Routines, WaitUntilResumesOnTheFirstLaterFrameTheConditionHolds) {
    bool open = false;
    struct Gate : Component {
        // Points at a local of the test, which is declared first and outlives the frames run here.
        bool* Open = nullptr;
        bool Passed = false;
        Routine Run() {
            co_await WaitUntil{[this] { return *Open; }};
            Passed = true;
        }
    };
    Gate& gate = Make("gate").AddComponent<Gate>();
    gate.Open = &open;
    gate.StartRoutine(gate.Run());
    Frames(3);
    EXPECT_FALSE(gate.Passed);
    // Set between frames, so the next check of the condition sees it and a single frame is enough.
    open = true;
    Frames(1);
    EXPECT_TRUE(gate.Passed);
}

TEST_F(Routines, AnInactiveObjectCannotStartARoutine) {
    runner.GetGameObject().SetActive(false);
    // The refusal shows in the empty handle, and nothing is left registered as running.
    EXPECT_TRUE(runner.StartRoutine(runner.Ticker()).IsNone());
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace halvorn
