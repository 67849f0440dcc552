/*
 * Checks single tweens and delayed calls: timing, loops, clocks, callbacks, handles and killing,
 * and last a random stress run over the whole manager. Time moves only through Advance, which
 * takes a game delta and a real delta; the fixture feeds both the same and stamps events with the
 * update number. Many tests pin down what happens when a callback starts, kills or advances tweens
 * while an update is running. Tests with table rows build a manager for each row so that nothing
 * carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/AllocationCounter.h"

namespace halvorn {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Game and real time advance together unless a test says otherwise.
    void Step(float seconds = 0.1f, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Counted first, so the callbacks run by this advance see the number of the current
            // update.
            ++steps;
            tweens.Advance(seconds, seconds);
        }
    }

    // Reads and writes the fixture's x, so several of these at once share one variable and each
    // also starts from whatever x holds when it begins.
    TweenHandle FloatTo(float end, float duration) {
        return tweens.To([this] { return x; }, [this](float value) { x = value; }, end, duration);
    }

    void Record(const std::string& event) { events.push_back(event + "@" + std::to_string(steps)); }

    TweenManager tweens;
    float x = 0.0f;
    int steps = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, OneSecondTweenReachesItsEndOnTheTenthTenthOfASecond) {
    int completions = 0;
    TweenHandle tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    for (int i = 1; i <= 9; ++i) {
        Step();
        EXPECT_NEAR(x, 0.1f * i, 1e-5f) << "step " << i;
        EXPECT_TRUE(tween.IsActive()) << "step " << i;
    }
    EXPECT_EQ(completions, 0);
    // The tenth step has to finish the tween although the elapsed time is a sum of rounded tenths,
    // and x must be exactly the end value, not the last interpolated one.
    Step();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Step(0.1f, 5);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletesOnTheUpdateWhereElapsedReachesTheEnd) {
    struct Case {
        float duration;
        float step;
        int expectedUpdates;
    };
    // Durations that are whole multiples of the step must not need an extra update, even 60 steps
    // of a rounded 1/60. Otherwise the count rounds up: 0.5 s in steps of 0.2 s takes 3.
    for (const Case& row : std::vector<Case>{{1.0f, 0.1f, 10},
                                             {0.3f, 0.1f, 3},
                                             {1.0f, 1.0f / 60.0f, 60},
                                             {2.0f, 0.25f, 8},
                                             {0.5f, 0.2f, 3},
                                             {0.05f, 0.1f, 1}}) {
        TweenManager local;
        float value = 0.0f;
        int updates = 0;
        bool done = false;
        local.To([&] { return value; }, [&](float v) { value = v; }, 4.0f, row.duration)
            .OnUpdate([&] { ++updates; })
            .OnComplete([&] { done = true; });
        // The cap keeps a tween that fails to complete from hanging the test.
        for (int i = 0; i < 1000 && !done; ++i) local.Advance(row.step, row.step);
        EXPECT_EQ(updates, row.expectedUpdates) << row.duration << " s in steps of " << row.step;
        EXPECT_EQ(value, 4.0f);
    }
}

TEST_F(TweenTest, DelayHoldsTheStartUntilElapsedAndTheStartValueIsReadThen) {
    FloatTo(10.0f, 0.2f)
        .SetEase(Ease::Linear)
        .SetDelay(0.3f)
        .OnStart([&] { Record("start"); })
        .OnUpdate([&] { Record("update " + std::to_string(x)); })
        .OnComplete([&] { Record("complete"); });
    Step(0.1f, 2);
    // Neither OnStart nor OnUpdate may run while the delay lasts.
    EXPECT_TRUE(events.empty());
    x = 5.0f;  // changed during the delay: the tween must start from here
    Step(0.1f, 3);
    // Update 3 uses up the delay exactly, so it starts with zero progress and writes 5. The next
    // is halfway, 5 + 5 * 0.5 = 7.5.
    EXPECT_EQ(events, (std::vector<std::string>{"start@3", "update 5.000000@3", "update 7.500000@4",
                                                "update 10.000000@5", "complete@5"}));
}

TEST_F(TweenTest, DelayCarriesLeftoverTimeIntoTheTween) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    Step(0.1f, 3);  // 0.3 s: 0.05 s into the tween
    EXPECT_NEAR(x, 0.05f, 1e-5f);
}

TEST_F(TweenTest, UnsetEaseIsTheProjectDefaultOutQuad) {
    FloatTo(1.0f, 1.0f);
    Step(0.5f);
    // Out-quad at half time is 1 - 0.5^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

TEST_F(TweenTest, OnUpdateRunsOnEveryUpdateAfterTheValueIsWritten) {
    std::vector<float> seen;
    FloatTo(2.0f, 0.5f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(x); });
    Step(0.1f, 8);
    // Eight updates are run, but the callback stops with the tween after 0.5 s. The first value
    // seen is 0.4, not 0, so the write comes before the callback.
    ASSERT_EQ(seen.size(), 5u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.4f * (i + 1), 1e-5f);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheNextUpdateWithEachCallbackOnce) {
    for (const float duration : {0.0f, -1.0f}) {
        // With no length there are no passes to count, so three loops, or endless ones, collapse
        // into a single step that ends on the end value even with Yoyo.
        for (const int loops : {1, 3, -1}) {
            TweenManager local;
            float value = 2.0f;
            int start = 0, update = 0, step = 0, complete = 0, kill = 0;
            local.To([&] { return value; }, [&](float v) { value = v; }, 7.0f, duration)
                .SetLoops(loops, LoopType::Yoyo)
                .OnStart([&] { ++start; })
                .OnUpdate([&] { ++update; })
                .OnStepComplete([&] { ++step; })
                .OnComplete([&] { ++complete; })
                .OnKill([&] { ++kill; });
            EXPECT_EQ(value, 2.0f) << "nothing happens at creation";
            local.Advance(0.016f, 0.016f);
            EXPECT_EQ(value, 7.0f) << duration << " x" << loops;
            // OnStart, OnUpdate, OnStepComplete, OnComplete and OnKill run once each, all in the
            // same update.
            EXPECT_EQ(start + update + step + complete + kill, 5) << duration << " x" << loops;
            EXPECT_EQ(complete, 1);
            local.Advance(0.016f, 0.016f);
            EXPECT_EQ(complete, 1);
            EXPECT_EQ(local.ActiveCount(), 0);
        }
    }
}

TEST_F(TweenTest, RestartLoopsCarryTimeOverAndEndOnTheEndValue) {
    int stepCompletes = 0;
    int completes = 0;
    FloatTo(1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++stepCompletes; })
        .OnComplete([&] { ++completes; });
    // The time past the end of a pass goes into the next: update 4 is at 1.2 s, so x is 0.2 and
    // not 0.
    const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 0.2f, 0.5f, 0.8f, 0.1f, 0.4f, 0.7f};
    for (size_t i = 0; i < expected.size(); ++i) {
        Step(0.3f);
        EXPECT_NEAR(x, expected[i], 1e-4f) << "step " << i + 1;
    }
    EXPECT_EQ(stepCompletes, 2);
    Step(0.3f);  // 3.0 s
    // The last pass doesn't wrap: at 3.0 s x stays on the end value instead of jumping back to 0.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(stepCompletes, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, YoyoForeverGoesBackAndForthAndNeverCompletes) {
    int stepCompletes = 0;
    bool completed = false;
    TweenHandle tween = FloatTo(1.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnStepComplete([&] { ++stepCompletes; })
                            .OnComplete([&] { completed = true; });
    // One trip there and back in eight steps of 0.25 s, with the turn at the fourth.
    const std::vector<float> cycle = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
    for (int i = 0; i < 40; ++i) {
        Step(0.25f);
        EXPECT_NEAR(x, cycle[i % cycle.size()], 1e-5f) << "step " << i + 1;
    }
    // 40 steps of 0.25 s are 10 s, and each pass of 1 s counts as a step, backward ones included.
    EXPECT_EQ(stepCompletes, 10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, YoyoWithAnEvenCountEndsExactlyOnTheStartValue) {
    x = 0.1f;
    // Values such as 0.1 and 0.7 don't survive arithmetic exactly, so the strict comparison below
    // needs the start value itself to be written at the end. The overshoot makes the curve go past
    // the end on the way.
    FloatTo(0.7f, 0.5f).SetEase(Ease::OutBack, 3.0f).SetLoops(2, LoopType::Yoyo);
    Step(0.1f, 3);
    EXPECT_NE(x, 0.1f);
    Step(0.1f, 7);
    EXPECT_EQ(x, 0.1f);
    // The first tween has ended after ten updates, so x is free again. An odd number of passes now
    // has to end on the end value.
    x = 0.1f;
    FloatTo(0.7f, 0.5f).SetEase(Ease::InOutSine).SetLoops(3, LoopType::Yoyo);
    Step(0.1f, 15);
    EXPECT_EQ(x, 0.7f);
}

TEST_F(TweenTest, IncrementalLoopsAddTheChangeEachTime) {
    x = 1.0f;
    // The change is 2 - 1 = 1, so the three passes run 1 to 2, 2 to 3 and 3 to 4.
    FloatTo(2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    const std::vector<float> expected = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        Step(0.5f);
        EXPECT_NEAR(x, expected[i], 1e-5f) << "step " << i + 1;
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TimeScaleZeroPausesWithoutKillingAndCanChangeWhileRunning) {
    int updates = 0;
    TweenHandle tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Step(0.1f, 3);
    tween.SetTimeScale(0.0f);
    Step(0.1f, 20);
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_EQ(updates, 3) << "a paused tween is not updated at all";
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.SetTimeScale(1.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.1f, 2);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    // The tween stands at 0.5 s; two steps of 0.1 s at 2.5 times speed add the missing 0.5 s.
    tween.SetTimeScale(2.5f);
    Step(0.1f, 2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, GameClockFollowsTheScaledDeltaAndRealClockTheRealOne) {
    float game = 0.0f;
    float real = 0.0f;
    bool gameDone = false, realDone = false;
    // Value is given both ends, so no getter is read.
    tweens.Value(0, 1, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear).OnComplete([&] {
        gameDone = true;
    });
    tweens.Value(0, 1, 1.0f, [&](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetClock(TweenClock::Real)
        .OnComplete([&] { realDone = true; });
    // Ten updates are 0.5 s of game time and 1.0 s of real time, so only the tween on the real
    // clock ends in this round.
    for (int i = 1; i <= 10; ++i) tweens.Advance(0.05f, 0.1f);  // the game at half speed
    EXPECT_NEAR(game, 0.5f, 1e-5f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    for (int i = 1; i <= 10; ++i) tweens.Advance(0.05f, 0.1f);
    EXPECT_TRUE(gameDone);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, DelayedCallsFireOnTheirClock) {
    struct Case {
        float gameDelta;
        TweenClock clock;
        int expectedUpdate;  // 0: never within 100 updates
    };
    // The real delta is 0.1 s in all rows, so a call on the real clock fires at update 10 whatever
    // the game does, while the game clock needs 20 updates at half speed and doesn't fire at zero.
    for (const Case& row : std::vector<Case>{{0.1f, TweenClock::Game, 10},
                                             {0.05f, TweenClock::Game, 20},
                                             {0.0f, TweenClock::Game, 0},
                                             {0.0f, TweenClock::Real, 10},
                                             {0.05f, TweenClock::Real, 10}}) {
        TweenManager local;
        int firedAt = 0;
        int calls = 0;
        int update = 0;
        local.DelayedCall(
            1.0f,
            [&] {
                firedAt = update;
                ++calls;
            },
            row.clock);
        // The callback holds `update` by reference, so firedAt gets the number of the update that
        // is running.
        for (update = 1; update <= 100; ++update) local.Advance(row.gameDelta, 0.1f);
        EXPECT_EQ(firedAt, row.expectedUpdate) << "game delta " << row.gameDelta;
        EXPECT_EQ(calls, row.expectedUpdate == 0 ? 0 : 1);
    }
}

TEST_F(TweenTest, DelayedCallAtOrBelowZeroFiresOnTheNextUpdateAndKillingCancels) {
    int zero = 0, negative = 0, killed = 0;
    // Even a delay of zero waits for an advance, so the caller is not called back from inside
    // DelayedCall.
    tweens.DelayedCall(0.0f, [&] { ++zero; });
    tweens.DelayedCall(
        -3.0f, [&] { ++negative; }, TweenClock::Real);
    TweenHandle pending = tweens.DelayedCall(0.5f, [&] { ++killed; });
    EXPECT_EQ(zero + negative, 0);
    Step(0.1f);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(negative, 1);
    pending.Kill();
    Step(0.1f, 10);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(zero, 1);
}

TEST_F(TweenTest, KillNeverCompletesAndLeavesTheValueWhereItIs) {
    int completes = 0, kills = 0;
    TweenHandle tween =
        FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.1f, 4);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    Step(0.1f, 10);
    EXPECT_NEAR(x, 0.4f, 1e-5f);
    EXPECT_EQ(completes, 0);
    // A second kill on a dead handle does nothing, so OnKill stays at one call.
    tween.Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CallbacksMayKillThemselvesOrOthersMidUpdate) {
    float a = 0, b = 0, c = 0;
    // The handles live outside the callback because it kills through references to them.
    TweenHandle first, third;
    first = tweens.Value(0, 1, 1, [&](float v) { a = v; }).SetEase(Ease::Linear);
    TweenHandle second = tweens.Value(0, 1, 1, [&](float v) { b = v; }).SetEase(Ease::Linear);
    third = tweens.Value(0, 1, 1, [&](float v) { c = v; }).SetEase(Ease::Linear);
    second.OnUpdate([&] {
        // First true on the third update, when b reaches 0.3.
        if (b > 0.25f) {
            second.Kill();  // itself
            first.Kill();   // already updated this frame
            third.Kill();   // not yet updated this frame
        }
    });
    Step(0.1f, 3);
    // Tweens update in the order they were made: the first had already moved to 0.3, and the third
    // was killed before its turn and stays at 0.2.
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    EXPECT_NEAR(b, 0.3f, 1e-5f);
    EXPECT_NEAR(c, 0.2f, 1e-5f);
    Step(0.1f, 3);
    // 0.3 + 0.3 + 0.2, unchanged after three more updates.
    EXPECT_NEAR(a + b + c, 0.8f, 1e-5f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillFromInsideItsOwnOnCompleteIsANoOpAndOnKillFollowsOnce) {
    TweenHandle tween;
    // Declared before it is assigned so that the callback can refer to its own tween.
    tween = FloatTo(1.0f, 0.2f)
                .OnComplete([&] {
                    Record("complete");
                    // The tween already counts as ended when OnComplete runs, so the kill finds
                    // nothing to do and OnKill still follows once, in the same update.
                    EXPECT_FALSE(tween.IsActive());
                    tween.Kill();
                })
                .OnKill([&] { Record("kill"); });
    Step(0.1f, 4);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete@2", "kill@2"}));
}

// The shape of a timed process: a linear 0..1 run in game time whose completion may start the next run.
struct TimedProcess {
    explicit TimedProcess(TweenManager& manager) : tweens(manager) {}

    void StartProcessing() {
        // At most one run at a time; a second start while one is running is ignored.
        if (isWorking) {
            return;
        }
        isWorking = true;
        // The callbacks capture this object, so it must neither move nor be destroyed while a run
        // is alive.
        run = tweens.Value(0.0f, 1.0f, duration, [this](float v) { percentage = v; })
                  .SetEase(Ease::Linear)
                  .OnUpdate([this] { ++progressSteps; })
                  .OnComplete([this] {
                      // Must be cleared before StartProcessing below, or the guard there would
                      // refuse the next run.
                      isWorking = false;
                      percentage = 0.0f;
                      ++ends;
                      // Counts how deeply completions nest. If a new run of zero length completed
                      // inside the call that started it, depth would go above 1.
                      ++depth;
                      if (ends < wantedRuns) StartProcessing();
                      maxDepth = std::max(maxDepth, depth);
                      --depth;
                  });
    }

    TweenManager& tweens;
    float duration = 0.0f;
    int wantedRuns = 1000;
    bool isWorking = false;
    float percentage = 0.0f;
    int progressSteps = 0;
    int ends = 0;
    int depth = 0;
    int maxDepth = 0;
    TweenHandle run;
};

TEST_F(TweenTest, ARunStartedFromOnCompleteRestartsCleanlyOneRunPerUpdateAtZeroDuration) {
    TimedProcess process(tweens);
    process.StartProcessing();
    for (int i = 1; i <= 5; ++i) {
        Step(0.1f);
        EXPECT_EQ(process.ends, i);
        // The next run was started inside the completion, so work is already under way again when
        // the step returns.
        EXPECT_TRUE(process.isWorking);
    }
    EXPECT_EQ(process.maxDepth, 1) << "each run completes in its own update, not inside the last";
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTest, AChainedRunTakesItsFullDurationFromZero) {
    TimedProcess process(tweens);
    process.duration = 0.3f;
    process.StartProcessing();
    std::vector<int> endedAt;
    // Nine steps are three runs of 0.3 s.
    for (int i = 1; i <= 9; ++i) {
        const int before = process.ends;
        Step(0.1f);
        if (process.ends != before) endedAt.push_back(i);
    }
    // Each next run starts inside the update that ended the last and first moves on the one after, so
    // no time is lost or gained between runs.
    EXPECT_EQ(endedAt, (std::vector<int>{3, 6, 9}));
    // Reset by the last completion; the run started there has not written a value yet.
    EXPECT_EQ(process.percentage, 0.0f);
    Step(0.1f);
    EXPECT_NEAR(process.percentage, 1.0f / 3.0f, 1e-5f);
}

TEST_F(TweenTest, TweensStartedDuringAdvanceFirstMoveOnTheNextAdvance) {
    float late = 0.0f;
    TweenHandle spawned;
    // Ends in the first update, so the new tween is made while Advance is still running. It must
    // not get any of that update's time, or late would already be 1.
    FloatTo(1.0f, 0.1f).OnComplete([&] {
        spawned = tweens.Value(0, 1, 0.1f, [&](float v) { late = v; }).SetEase(Ease::Linear);
    });
    Step(0.1f);
    EXPECT_TRUE(spawned.IsActive());
    EXPECT_EQ(spawned.Elapsed(), 0.0f);
    EXPECT_EQ(late, 0.0f);
    Step(0.1f);
    EXPECT_EQ(late, 1.0f);
}

TEST_F(TweenTest, AHandleStaysInertAfterItsSlotIsReused) {
    TweenHandle old = FloatTo(1.0f, 1.0f);
    old.Kill();
    Step(0.1f);  // frees the slot
    float y = 0.0f;
    int completes = 0;
    TweenHandle fresh =
        tweens.Value(0, 1, 0.5f, [&](float v) { y = v; }).SetEase(Ease::Linear).OnComplete([&] {
            ++completes;
        });
    // The dead and the new tween must differ even if the new one takes over the freed slot.
    EXPECT_FALSE(old == fresh);
    EXPECT_FALSE(old.IsActive());
    // Calls on the dead handle must not reach the new tween: a time scale of 0 would freeze it,
    // and the callback would push the count past 100.
    old.SetTimeScale(0.0f).SetLoops(5).OnComplete([&] { completes += 100; });
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(old.Elapsed(), 0.0f);
    Step(0.1f, 5);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(completes, 1);
    // A handle that was not given a tween accepts the same calls and reports itself inactive.
    TweenHandle none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
}

TEST_F(TweenTest, KillTweensOfKillsExactlyThatTargetsTweens) {
    // The two variables serve as targets through their addresses; their values are not used.
    int a = 0, b = 0;
    int kills = 0, completes = 0;
    for (int i = 0; i < 3; ++i) {
        FloatTo(1.0f, 1.0f).SetTarget(&a).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    }
    TweenHandle other = FloatTo(1.0f, 1.0f).SetTarget(&b);
    TweenHandle loose = FloatTo(1.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_TRUE(tweens.IsTweening(&b));
    // A null target matches nothing, not even the tween below that has no target set.
    EXPECT_FALSE(tweens.IsTweening(nullptr));
    EXPECT_EQ(tweens.KillTweensOf(&a), 3);
    EXPECT_EQ(kills, 3);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.KillTweensOf(&a), 0);
    EXPECT_EQ(tweens.KillTweensOf(nullptr), 0);
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(loose.IsActive());
    // Setting another target moves the tween from b to a, so a lookup by the old one no longer
    // finds it.
    other.SetTarget(&a);
    EXPECT_FALSE(tweens.IsTweening(&b));
    EXPECT_TRUE(tweens.IsTweening(&a));
    // Long enough to end both survivors. The completions counted belong to the three killed
    // tweens, so the count stays at 0.
    Step(1.0f);
    EXPECT_FALSE(tweens.IsTweening(&a)) << "a completed tween no longer counts";
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillTweensOfToleratesCallbacksThatStartOrKillTweensOfTheSameTarget) {
    int target = 0;
    TweenHandle replacement;
    TweenHandle sibling = FloatTo(1.0f, 1.0f).SetTarget(&target);
    FloatTo(1.0f, 1.0f).SetTarget(&target).OnKill([&] {
        EXPECT_FALSE(sibling.IsActive()) << "the whole batch is dead before any OnKill";
        // Inside the callback the target has no live tweens left, so a nested kill finds none and
        // can't call any OnKill twice.
        EXPECT_EQ(tweens.KillTweensOf(&target), 0);
        // Started during the kill, on the same target, and must survive it: the batch is fixed
        // before the callbacks run.
        replacement = FloatTo(2.0f, 1.0f).SetTarget(&target);
    });
    EXPECT_EQ(tweens.KillTweensOf(&target), 2);
    EXPECT_TRUE(replacement.IsActive());
    EXPECT_TRUE(tweens.IsTweening(&target));
}

TEST_F(TweenTest, KillAllKillsEverythingAndCounts) {
    int kills = 0;
    for (int i = 0; i < 4; ++i) FloatTo(1.0f, 1.0f).OnKill([&] { ++kills; });
    // A delayed call counts as a tween, hence 5 killed. It has no OnKill here, hence 4 callbacks.
    tweens.DelayedCall(1.0f, [] {});
    EXPECT_EQ(tweens.ActiveCount(), 5);
    EXPECT_EQ(tweens.KillAll(), 5);
    EXPECT_EQ(kills, 4);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    Step(1.0f);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartReadWhenTheTweenBegins) {
    x = 3.0f;
    FloatTo(2.0f, 1.0f).SetRelative().SetDelay(0.5f);
    // Changed during the delay, so the end becomes 10 + 2 = 12 and not 3 + 2. Three steps cover
    // the delay of 0.5 s and the run of 1 s.
    x = 10.0f;
    Step(0.5f, 3);
    EXPECT_EQ(x, 12.0f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    x = 1.0f;
    int updates = 0;
    TweenHandle tween =
        FloatTo(11.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Step(0.1f);
    // Read after the first update, since the distance depends on the start value that the tween
    // reads when it begins.
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
    EXPECT_NEAR(x, 1.5f, 1e-5f);
    Step(0.1f, 30);
    EXPECT_EQ(updates, 20);
    Vector3 v{};
    TweenHandle vector =
        tweens.To([&] { return v; }, [&](Vector3 value) { v = value; }, Vector3{3, 4, 0}, 10.0f)
            .SetSpeedBased();
    Step(0.1f);
    // The distance is the length of the vector, 5 for (3, 4, 0), so at 10 per second it takes 0.5
    // s.
    EXPECT_FLOAT_EQ(vector.Duration(), 0.5f);
}

TEST_F(TweenTest, EveryValueKindInterpolates) {
    Vector2 v2{};
    Vector3 v3{1, 1, 1};
    Color color{0, 0, 0, 1};
    Quaternion rotation = Quaternion::Identity();
    std::vector<float> values;
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, -1}, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0.2f, 0}, 1.0f)
        .SetEase(Ease::Linear);
    // 270 degrees of yaw is 90 the other way: the slerp takes that short way.
    tweens
        .To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 270, 0), 1.0f)
        .SetEase(Ease::Linear);
    // Has no getter and just hands each value to the callback: 6 halfway, then 8.
    tweens.Value(4, 8, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(v2.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v2.y, -2.0f, 1e-5f);
    EXPECT_NEAR(v3.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v3.y, 3.0f, 1e-5f);
    EXPECT_NEAR(v3.z, 0.0f, 1e-5f);
    EXPECT_NEAR(color.g, 0.25f, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    // Halfway along the short way is -45 degrees, which reads as 315; the long way would give 135.
    EXPECT_NEAR(rotation.EulerAngles().y, 315.0f, 1e-3f);
    EXPECT_EQ(values, (std::vector<float>{6.0f}));
    Step(0.5f);
    // The end values are compared exactly, as they are written and not interpolated.
    EXPECT_EQ(v3, (Vector3{3, 5, -1}));
    EXPECT_EQ(color, (Color{1, 0.5f, 0.2f, 0}));
    EXPECT_EQ(values.back(), 8.0f);
}

TEST_F(TweenTest, AdvanceFromInsideACallbackIsIgnored) {
    LogCapture log;
    int updates = 0;
    FloatTo(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        // Called while the outer advance is running. Were it carried out, OnUpdate would run again
        // inside itself; instead it is dropped with a logged message.
        tweens.Advance(0.5f, 0.5f);
    });
    Step(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(log.Contains("ignored"));
}

TEST_F(TweenTest, SteadyStateAdvanceMakesNoAllocation) {
    std::vector<float> values(1000, 0.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        float* value = &values[i];
        // Durations from 5 to almost 6 s are longer than the 102 updates of about 1.7 s, so all
        // 1000 tweens stay alive while allocations are counted. The captures are a single pointer.
        tweens.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 5.0f + i * 0.001f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(static_cast<Ease>(i % 31))
            .OnUpdate([value] { *value += 0.0f; });
    }
    Step(1.0f / 60.0f, 2);  // past the first update, where every tween begins
    // Counting begins only here, which leaves out what it takes to create and begin the tweens.
    testing::ScopedAllocationCount allocations;
    Step(1.0f / 60.0f, 100);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(tweens.ActiveCount(), 1000);
    // Shows that the tweens really moved, so the zero above is not the count of an idle manager.
    EXPECT_NE(values[500], 0.0f);
}

// Callbacks that start, kill and mass-kill tweens at random, from every kind of callback, must never
// break the manager's books: one OnKill per tween by the end, OnComplete at most once and never after
// a kill, and the live count always equal to the handles that say they are active.
TEST(TweenStressTest, RandomReentrantStartsAndKillsKeepTheBooksStraight) {
    // Fixed seeds, each with its own manager. The failure messages give seed and frame, which is
    // what is needed to find the case again.
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        TweenManager tweens;
        Random random(seed);
        struct Record {
            TweenHandle handle;
            int completes = 0;
            int kills = 0;
            // Set when a completion arrives after the tween's OnKill has already run, which must
            // not happen.
            bool killedFirst = false;
            int allowedCompletes = 1;  // children complete once per forward pass of their sequence
        };
        std::vector<Record> records;
        // Together with the check in spawn this keeps the vector from growing past its storage
        // while callbacks deep in the call chain are using it.
        records.reserve(4000);
        int targets[3] = {};
        float sink = 0.0f;
        // Declared before it has a body, because watch and spawn capture it by reference and its
        // body calls spawn in turn. The callbacks look it up when they run, so replacing it later
        // changes what they do.
        std::function<void()> chaos;
        // Enters a tween in the books and hooks chaos into four kinds of callback. The lambdas
        // keep the index of the record and not its address, and the handle is returned so that the
        // caller can go on setting it up.
        const auto watch = [&](TweenHandle handle) {
            const size_t id = records.size();
            records.push_back({handle});
            handle.OnStart([&] { chaos(); })
                .OnUpdate([&] {
                    // One update in eight, since this callback runs far more often than the
                    // others.
                    if (random.Range(0, 8) == 0) chaos();
                })
                .OnComplete([&, id] {
                    ++records[id].completes;
                    if (records[id].kills > 0) records[id].killedFirst = true;
                    chaos();
                })
                .OnKill([&, id] {
                    ++records[id].kills;
                    chaos();
                });
            return handle;
        };
        const auto spawn = [&] {
            // One spawn adds at most four records, a sequence and three children, so room for all
            // of them is checked up front.
            if (records.size() + 4 >= records.capacity()) return;
            // May be negative, so tweens that complete at once are part of the mix.
            const float duration = random.Range(-0.05f, 0.3f);
            // Draws 0 to 3, so half of the spawns are sequences.
            switch (random.Range(0, 4)) {
                case 0:
                    watch(tweens.Value(0, 1, duration, [&](float v) { sink += v; }))
                        .SetLoops(random.Range(-1, 3), static_cast<LoopType>(random.Range(0, 3)))
                        .SetDelay(random.Range(0.0f, 0.2f))
                        .SetTarget(&targets[random.Range(0, 3)]);
                    break;
                case 1:
                    watch(tweens.DelayedCall(
                        duration, [] {}, static_cast<TweenClock>(random.Range(0, 2))));
                    break;
                default: {
                    Sequence sequence = tweens.CreateSequence();
                    const int loops = random.Range(1, 4);
                    // Leaves out the third loop type, which the limit on child completions below
                    // does not cover.
                    const auto type = static_cast<LoopType>(random.Range(0, 2));
                    watch(sequence).SetLoops(loops, type);
                    for (int i = random.Range(1, 4); i > 0; --i) {
                        TweenHandle child = watch(tweens.Value(0, 1, random.Range(0.0f, 0.2f), [&](float v) {
                                                sink += v;
                                            })).SetTarget(&targets[random.Range(0, 3)]);
                        // The child is the newest record. With Restart it may complete in each
                        // pass; otherwise only in the forward ones, so 3 loops allow (3 + 1) / 2 =
                        // 2.
                        records.back().allowedCompletes = type == LoopType::Restart ? loops : (loops + 1) / 2;
                        if (random.CoinToss()) {
                            sequence.Append(child);
                        } else {
                            sequence.Join(child);
                        }
                    }
                    sequence.AppendCallback([&] { chaos(); });
                    break;
                }
            }
        };
        chaos = [&] {
            // Out of ten draws three spawn, two kill a random tween, one kills by target, one may
            // kill everything and three do nothing.
            switch (random.Range(0, 10)) {
                case 0:
                case 1:
                case 2:
                    spawn();
                    break;
                case 3:
                case 4:
                    // The record picked is often long dead, so this also checks that stale handles
                    // do no harm.
                    if (!records.empty())
                        records[random.NextBelow(static_cast<uint32_t>(records.size()))].handle.Kill();
                    break;
                case 5:
                    tweens.KillTweensOf(&targets[random.Range(0, 3)]);
                    break;
                case 6:
                    // Together with the outer draw this is one in 200; more often, and few tweens
                    // would live long enough to meet each other.
                    if (random.Range(0, 20) == 0) tweens.KillAll();
                    break;
                default:
                    break;
            }
        };
        for (int i = 0; i < 40; ++i) spawn();
        for (int frame = 0; frame < 300; ++frame) {
            if (frame % 7 == 0) spawn();
            // The two deltas are drawn separately, so the game and real clocks drift apart.
            tweens.Advance(random.Range(0.0f, 0.05f), random.Range(0.0f, 0.05f));
            int active = 0;
            for (const Record& record : records) active += record.handle.IsActive() ? 1 : 0;
            // Checked after each frame, so a mismatch is caught close to the update that caused
            // it. Children of sequences have their own records and are part of both counts.
            ASSERT_EQ(active, tweens.ActiveCount()) << "seed " << seed << " frame " << frame;
        }
        // Callbacks must stop starting tweens now, or the OnKill calls of the final KillAll would
        // fill the manager again and the books could not be closed.
        chaos = [] {};
        tweens.KillAll();
        tweens.Advance(0.1f, 0.1f);
        EXPECT_EQ(tweens.ActiveCount(), 0);
        for (size_t id = 0; id < records.size(); ++id) {
            // One OnKill each, whether the tween completed, was killed alone or went with its
            // sequence.
            EXPECT_EQ(records[id].kills, 1) << "seed " << seed << " tween " << id;
            EXPECT_LE(records[id].completes, records[id].allowedCompletes)
                << "seed " << seed << " tween " << id;
            EXPECT_FALSE(records[id].killedFirst) << "seed " << seed << " tween " << id;
        }
        // Makes sure that the run was busy: the first 40 spawns alone could stay below this.
        EXPECT_GT(records.size(), 100u);
    }
}

TEST(AllocationCounterTest, CountsOnlyWhileAScopeIsAlive) {
    // Allocated before the scope opens and deleted after it closes, so neither may show in the
    // count.
    std::vector<int>* before = new std::vector<int>(10);
    size_t counted = 0;
    {
        testing::ScopedAllocationCount allocations;
        auto* inside = new std::vector<int>(10);
        // Read before the delete, while both allocations are still held.
        counted = allocations.Count();
        delete inside;
    }
    delete before;
    EXPECT_EQ(counted, 2u);  // the vector and its buffer
}

}  // namespace
}  // namespace halvorn
