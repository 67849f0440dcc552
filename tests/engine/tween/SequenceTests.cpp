/*
 * Plays sequences in fixed steps and checks when children and callbacks run and what values they
 * leave behind. The fixture counts updates and stamps each event with the number of the update in
 * which it happened, so with the usual step of 0.1 s an event at 0.5 s reads as "@5". Tweens made
 * by Run belong to the manager and would play on their own; adding them to a sequence hands their
 * timing to it. Layout has to be finished before the first update that reaches the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    void Step(float seconds = 0.1f, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Counted before the advance, so events of the first update are stamped 1. Both clocks
            // get the same time.
            ++steps;
            tweens.Advance(seconds, seconds);
        }
    }

    void Record(const std::string& event) { events.push_back(event + "@" + std::to_string(steps)); }

    // A linear 0 -> 1 run of `value`, logging its start and completion under `name`.
    TweenHandle Run(float& value, float duration, const std::string& name) {
        // Holds `value` by reference, so the variable must outlive the tween.
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Record(name + " start"); })
            .OnComplete([this, name] { Record(name + " done"); });
    }

    TweenManager tweens;
    int steps = 0;
    std::vector<std::string> events;
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackPlayInOrderAndOnTime) {
    Sequence sequence = tweens.CreateSequence();
    // A runs from 0 to 0.5 with B beside it from 0 to 0.3; the interval reaches 0.7, where the
    // callback sits and C begins, ending at 1.0. The joined B adds nothing to the duration.
    sequence.Append(Run(a, 0.5f, "A"))
        .Join(Run(b, 0.3f, "B"))
        .AppendInterval(0.2f)
        .AppendCallback([this] { Record("callback"); })
        .Append(Run(c, 0.3f, "C"))
        .OnStart([this] { Record("sequence start"); })
        .OnComplete([this] { Record("sequence done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Step(0.1f, 2);
    EXPECT_NEAR(a, 0.4f, 1e-5f) << "children move with the sequence only, not on their own as well";
    EXPECT_NEAR(b, 2.0f / 3.0f, 1e-5f);
    Step(0.1f, 3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    // Eleven updates in all, one past the end, so anything that ran again would show in the list.
    Step(0.1f, 6);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"sequence start@1", "A start@1", "B start@1", "B done@3", "A done@5",
                                        "callback@7", "C start@7", "C done@10", "sequence done@10"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0) << "the children end with their sequence";
}

TEST_F(SequenceTest, AChildBeginsWhenReachedAndReadsItsStartThen) {
    float x = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    // Placed 1.0 s in, so the change of x at 0.5 s falls into the wait and has to become the start
    // value.
    sequence.Insert(1.0f, tweens.To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.5f)
                              .SetEase(Ease::Linear)
                              .OnStart([this] { Record("start"); }));
    Step(0.1f, 5);
    x = 2.0f;
    Step(0.1f, 4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(x, 2.0f);
    // The tenth update only begins the child; the eleventh moves it a fifth of the way, 2 + 3 *
    // 0.2 = 2.6.
    Step(0.1f, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"start@10"}));
    EXPECT_NEAR(x, 2.6f, 1e-4f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsChildrenWhereTheyAre) {
    int completes = 0;
    std::vector<std::string> kills;
    TweenHandle first = Run(a, 0.5f, "A").OnKill([&] { kills.push_back("A"); });
    TweenHandle second = Run(b, 0.5f, "B").OnKill([&] { kills.push_back("B"); });
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(first).Append(second).OnComplete([&] { ++completes; }).OnKill([&] {
        kills.push_back("seq");
    });
    // At 0.7 s A has finished and B is 0.2 s into its 0.5 s, so it stays at 0.4.
    Step(0.1f, 7);
    sequence.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // Finished or not, each child gets its OnKill once, and the sequence's own comes last.
    EXPECT_EQ(kills, (std::vector<std::string>{"A", "B", "seq"}));
    Step(0.1f, 10);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.4f, 1e-5f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, AChildKilledOnItsOwnIsSkipped) {
    // Only its address matters: it marks the third tween for KillTweensOf.
    int target = 0;
    TweenHandle second = Run(b, 0.5f, "B");
    TweenHandle third = Run(c, 0.2f, "C").SetTarget(&target);
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Run(a, 0.5f, "A")).Append(second).Append(third).OnComplete([this] { Record("done"); });
    Step(0.1f, 2);
    // The killed children leave their time in the timeline, so the sequence still ends at 0.5 +
    // 0.5 + 0.2 = 1.2 s, on update 12.
    second.Kill();
    EXPECT_EQ(tweens.KillTweensOf(&target), 1);
    EXPECT_TRUE(sequence.IsActive());
    Step(0.1f, 12);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"A start@1", "A done@5", "done@12"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndPlayAgain) {
    int stepCompletes = 0;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Run(a, 0.5f, "A"))
        .Append(Run(b, 0.5f, "B"))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++stepCompletes; })
        .OnComplete([this] { Record("done"); });
    Step(0.1f, 9);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.8f, 1e-5f);
    // Update 10 both ends the first pass and opens the second, so B's completion is logged and yet
    // b already reads 0.
    Step(0.1f);  // the second pass begins: both children back at their starts
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(stepCompletes, 1);
    Step(0.1f, 2);
    EXPECT_NEAR(a, 0.4f, 1e-5f);
    EXPECT_EQ(b, 0.0f);
    Step(0.1f, 8);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(stepCompletes, 2);
    // Children log start and completion again in each restart pass, while the sequence itself
    // completes once.
    EXPECT_EQ(events,
              (std::vector<std::string>{"A start@1", "A done@5", "B start@5", "B done@10", "A start@10",
                                        "A done@15", "B start@15", "B done@20", "done@20"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsToTheStart) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Run(a, 0.5f, "A"))
        .Append(Run(b, 0.5f, "B"))
        .AppendCallback([this] { Record("end"); })
        .InsertCallback(0.25f, [this] { Record("quarter"); })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this] { Record("done"); });
    Step(0.1f, 10);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // The position after update n is now 2.0 minus the elapsed time: update 13 stands at 0.7,
    // where b is 0.4.
    Step(0.1f, 3);  // 0.7 on the way back
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.4f, 1e-5f);
    Step(0.1f, 3);  // 0.4 on the way back
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 0.8f, 1e-5f);
    Step(0.1f, 4);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // Going back, the children log nothing, but the callback at 0.25 fires again when update 18
    // moves from 0.3 to 0.2. The callback at the turning point runs once.
    EXPECT_EQ(events, (std::vector<std::string>{"A start@1", "quarter@3", "A done@5", "B start@5",
                                                "B done@10", "end@10", "quarter@18", "done@20"}));
}

TEST_F(SequenceTest, DelayAndPrependedIntervalPushTheTimelineBack) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Run(a, 0.5f, "A"))
        .PrependInterval(0.2f)
        .SetDelay(0.3f)
        .OnStart([this] { Record("sequence start"); })
        .OnComplete([this] { Record("done"); });
    // The interval is part of the duration, 0.2 + 0.5; the delay is not. The sequence starts at
    // 0.3 s and A at 0.3 + 0.2 = 0.5 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
    Step(0.1f, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"sequence start@3", "A start@5", "A done@10", "done@10"}));
}

TEST_F(SequenceTest, LayoutIsRefusedOnceBegunAndForTweensThatCannotJoin) {
    LogCapture log;
    TweenHandle running = Run(a, 1.0f, "running");
    Step(0.1f);
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(running);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    Step(0.1f);
    EXPECT_NEAR(a, 0.2f, 1e-5f) << "a refused tween keeps playing on its own";

    Sequence other = tweens.CreateSequence();
    TweenHandle child = Run(b, 0.5f, "child");
    other.Append(child);
    // The child already belongs to a sequence, and a sequence is refused as a child; neither call
    // changes `other`.
    tweens.CreateSequence().Append(child).Append(other);
    EXPECT_FLOAT_EQ(other.Duration(), 0.5f);
    // The sequence begins in this update, so the two layout calls after it are refused.
    Step(0.1f);
    other.AppendInterval(1.0f).Append(Run(c, 0.5f, "late"));
    EXPECT_FLOAT_EQ(other.Duration(), 0.5f);
    // One warning per refused call: the running tween, the owned child, the nested sequence, the
    // late interval and the late tween.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

TEST_F(SequenceTest, ChildrenFollowTheSequenceClockNotTheirOwn) {
    float x = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    // Alone, this child would stand still at time scale 0, and the real clock gets no time below.
    // That x moves shows the sequence's clock is the one in use.
    TweenHandle child = tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 2.0f)
                            .SetSpeedBased()
                            .SetEase(Ease::Linear)
                            .SetTimeScale(0.0f)
                            .SetClock(TweenClock::Real);
    sequence.Append(child).AppendCallback([this] { Record("after"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 5.0f) << "10 units at 2 per second";
    for (int i = 0; i < 5; ++i) {
        ++steps;
        tweens.Advance(0.5f, 0.0f);
    }
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    sequence.SetTimeScale(0.0f);
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(child.IsPlaying());
    // Not counted in `steps`, so the ten counted updates of 0.5 s add up to the full 5 s and
    // "after" is stamped 10.
    tweens.Advance(0.5f, 0.5f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    sequence.SetTimeScale(1.0f);
    for (int i = 0; i < 5; ++i) {
        ++steps;
        tweens.Advance(0.5f, 0.0f);
    }
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"after@10"}));
}

TEST_F(SequenceTest, AnEmptyOrZeroLengthSequenceCompletesOnTheNextUpdate) {
    Sequence sequence = tweens.CreateSequence();
    // Everything sits at time 0, so the order of adding decides the order of the calls.
    sequence.AppendCallback([this] { Record("first"); })
        .InsertCallback(0.0f, [this] { Record("second"); })
        .Append(tweens.DelayedCall(0.0f, [this] { Record("delayed"); }))
        .OnComplete([this] { Record("done"); });
    tweens.CreateSequence().OnComplete([this] { Record("empty done"); });
    EXPECT_TRUE(events.empty());
    Step(0.1f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"first@1", "second@1", "delayed@1", "done@1", "empty done@1"}));
}

TEST_F(SequenceTest, CallbacksMayKillTheSequenceMidPass) {
    Sequence sequence = tweens.CreateSequence();
    // The kill happens at 0.2 s, the very moment B would begin, so B must not start in the rest of
    // that pass.
    sequence.Append(Run(a, 0.2f, "A"))
        .AppendCallback([&] { sequence.Kill(); })
        .Append(Run(b, 0.2f, "B"))
        .OnComplete([this] { Record("done"); });
    Step(0.1f, 6);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"A start@1", "A done@2"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace halvorn
