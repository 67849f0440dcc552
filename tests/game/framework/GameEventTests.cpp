/*
 * Raises an event asset at real listener components in a test world and reads from a journal who
 * answered and in what order. A raise reaches the enabled listeners, which run their responses at
 * once or, with UseDelay, some time later, so the delay tests move the world on with Seconds
 * before they look. Taking the journal also empties it, so an expectation covers what happened
 * since the previous Take. Several tests change the listeners from inside a response, because the
 * event must cope with its list changing while it is being walked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/framework/BoolRef.h"
#include "game/framework/FloatRef.h"
#include "game/framework/GameEvent.h"
#include "game/framework/GameEventListener.h"
#include "tests/game/framework/Journal.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Journal;
using Names = std::vector<std::string>;

class GameEvents : public testing::WorldTest {
protected:
    // Responses filled by AddTo keep a pointer to this journal, so it has to be alive whenever one
    // of them runs.
    Journal journal;
    // Shared by the listeners of a test. The initialiser can use world because the base fixture is
    // built before this member.
    GameEvent* event = world.Assets().Create<GameEvent>("test/AreaUnlocked");

    // An enabled listener whose response notes its object's name.
    GameEventListener& Listener(const std::string& name) {
        GameObject& object = Make(name);
        // The object stays inactive until Event and Response are filled in, so the listener is
        // first enabled with its event in place. Added to an active object without one, it would
        // log a warning, as the last test shows.
        object.SetActive(false);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.Event = event;
        journal.AddTo(listener.Response, name);
        object.SetActive(true);
        return listener;
    }
};

TEST_F(GameEvents, ListenersAnswerLastRegisteredFirstAndCodeSubscribersAfterThemAll) {
    Listener("A");
    Listener("B");
    Listener("C");
    event->OnEventRaised.Subscribe([this] { journal.Note("code"); });
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"C", "B", "A", "code"}));
}

TEST_F(GameEvents, AListenerThatUnregistersItselfWhileAnsweringMakesNobodySkipped) {
    Listener("A");
    GameEventListener& b = Listener("B");
    Listener("C");
    // B leaves the list in the middle of the walk C, B, A. A must still get its turn in that
    // raise, and the second raise shows that B is gone.
    b.Response.Add(HandleId{}, [&b] { b.SetEnabled(false); });
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"C", "B", "A"}));
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"C", "A"}));
}

// A response that switches off other listeners of the same event shrinks the list under the walk.
TEST_F(GameEvents, AResponseThatDisablesSeveralListenersNeitherSkipsNorRepeatsAnyone) {
    struct Case {
        Names Disabled;  // by D's response
        // Who answers in that same raise, with D in front because it registers last.
        Names Answered;
    };
    // In the first row D answers, takes B and C off the list, and the walk goes on to A. In the
    // last row D removes itself and C, yet B and A still follow.
    const Case cases[] = {
        {{"B", "C"}, {"D", "A"}},
        {{"A", "B"}, {"D", "C"}},
        {{"A", "B", "C"}, {"D"}},
        {{"D", "C"}, {"D", "B", "A"}},
    };
    for (const Case& c : cases) {
        std::map<std::string, GameEventListener*> listeners;
        for (const char* name : {"A", "B", "C", "D"}) {
            listeners[name] = &Listener(name);
        }
        // The reference captures hold because the response runs inside the Raise below, while the
        // map and the row are both alive.
        listeners["D"]->Response.Add(HandleId{}, [&listeners, &c] {
            for (const std::string& name : c.Disabled) {
                listeners[name]->GetGameObject().SetActive(false);
            }
        });
        event->Raise();
        EXPECT_EQ(journal.Take(), c.Answered);
        // The next row reuses the same names and the same event, so this row's objects have to go
        // first. The frame lets the destruction finish, and the count proves that no registration
        // is left behind.
        for (const auto& [name, listener] : listeners) {
            world.Destroy(listener->GetGameObject());
        }
        Frames(1);
        EXPECT_EQ(event->ListenerCount(), 0u);
    }
}

TEST_F(GameEvents, AListenerAddedDuringARaiseWaitsForTheNextRaise) {
    GameEventListener& a = Listener("A");
    a.Response.Add(HandleId{}, [this] {
        // The lookup stops a second Late from being made in the next raise, where Late answers
        // first because it registered last.
        if (world.FindObject("Late") == nullptr) Listener("Late");
    });
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"A"}));
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"Late", "A"}));
}

TEST_F(GameEvents, RegisteringTwiceAnswersTwiceAndUnregisteringRemovesOneRegistration) {
    GameEventListener& a = Listener("A");
    // Listener() already had this listener registered when its object became active, so this makes
    // a second entry.
    event->RegisterListener(&a);
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"A", "A"}));
    event->UnregisterListener(&a);
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"A"}));
    // Disabling takes away the one registration still left after the call above.
    a.SetEnabled(false);
    event->Raise();
    EXPECT_EQ(journal.Take(), Names{});
    event->UnregisterListener(&a);  // not registered any more: nothing happens
    EXPECT_EQ(event->ListenerCount(), 0u);
}

TEST_F(GameEvents, ADisabledListenerDoesNotAnswerButCanStillBeAskedDirectly) {
    GameEventListener& a = Listener("A");
    a.SetEnabled(false);
    event->Raise();
    EXPECT_EQ(journal.Take(), Names{});
    // Called on the component itself, past the event's list, so being disabled does not hold the
    // answer back.
    a.OnEventRaised();
    EXPECT_EQ(journal.Take(), (Names{"A"}));
}

TEST_F(GameEvents, ABoolConditionHoldsTheAnswerBackUntilTheValueIsTrue) {
    auto* outside = world.Assets().Create<BoolRef>("test/Outside");
    GameEventListener& a = Listener("A");
    a.HasCondition = true;
    a.Reference = outside;
    a.CompareToValueBool = BoolValueComparisonRule::True;
    // The reference was created without a value and must count as false here. The answer held back
    // is dropped, not saved up: after the write to true, the second raise gives one "A", not two.
    event->Raise();
    EXPECT_EQ(journal.Take(), Names{});
    outside->SetValue(true);
    event->Raise();
    EXPECT_EQ(journal.Take(), (Names{"A"}));
}

TEST_F(GameEvents, ARefDelayCountsRealSecondsWhateverTheTimeScale) {
    auto* delay = world.Assets().Create<FloatRef>("test/Delay", 2.0f);
    GameEventListener& a = Listener("A");
    a.UseDelay = true;
    a.DelayType = FloatOrFloatRef::RefValue;
    a.RefDelay = delay;
    // Must be ignored while DelayType picks the reference. If it were used, no answer would come
    // within this test's time.
    a.FloatDelay = 100.0f;
    // At half speed the 2.1 real seconds below move game time by about 1.05, hence the bound of
    // 1.1. A delay of 2 counted in game time would still be running at that point.
    world.GetTime().SetTimeScale(0.5f);
    event->Raise();
    delay->SetValue(50.0f);  // read at raise time only
    EXPECT_EQ(journal.Take(), Names{});
    Seconds(1.9f);
    EXPECT_EQ(journal.Take(), Names{});
    Seconds(0.2f);
    EXPECT_EQ(journal.Take(), (Names{"A"}));
    EXPECT_LT(world.GetTime().GameTime(), 1.1);
    // Further time must not bring a second answer from the same raise.
    Seconds(5.0f);
    EXPECT_EQ(journal.Take(), Names{});
}

TEST_F(GameEvents, AFloatDelayRunsOnAPausedGame) {
    GameEventListener& a = Listener("A");
    a.UseDelay = true;
    a.FloatDelay = 0.5f;
    // With game time standing still, a delay that counted it would not end. DelayType is left at
    // its default, which has to pick FloatDelay.
    world.GetTime().SetTimeScale(0.0f);
    event->Raise();
    Seconds(0.6f);
    EXPECT_EQ(journal.Take(), (Names{"A"}));
}

TEST_F(GameEvents, TheConditionIsNotTestedAgainWhenTheDelayEnds) {
    auto* outside = world.Assets().Create<BoolRef>("test/Outside", true);
    GameEventListener& a = Listener("A");
    a.HasCondition = true;
    a.Reference = outside;
    a.UseDelay = true;
    a.FloatDelay = 1.0f;
    event->Raise();
    // The condition held at the raise and fails by the time the delay ends. The answer still
    // comes, so the raise alone decides.
    outside->SetValue(false);
    Seconds(1.1f);
    EXPECT_EQ(journal.Take(), (Names{"A"}));
}

// The pending firing survives the listener: calls on targets that still exist run, calls on ones that
// went with the listener are skipped, and nothing touches the freed listener.
TEST_F(GameEvents, ADelayedAnswerStillFiresAfterItsListenerIsDisabledOrDestroyed) {
    GameEventListener& a = Listener("A");
    a.UseDelay = true;
    a.FloatDelay = 1.0f;
    // The two targets differ in lifetime: "door" has an object of its own, while "own" sits on the
    // listener's object and goes with it in the second half.
    testing::Probe& elsewhere = testing::AddProbe(Make("Door"), journal, "door");
    testing::Probe& onListener = testing::AddProbe(a.GetGameObject(), journal, "own");
    a.Response.Add(elsewhere, &testing::Probe::Hit);
    a.Response.Add(onListener, &testing::Probe::Hit);

    event->Raise();
    a.SetEnabled(false);
    Seconds(1.1f);
    EXPECT_EQ(journal.Take(), (Names{"A", "door", "own"}));

    // Enabling registers the listener again for a second raise, and this time its whole object is
    // destroyed while the answer is pending.
    a.SetEnabled(true);
    event->Raise();
    world.Destroy(a.GetGameObject());
    Frames(1);
    Seconds(1.1f);
    EXPECT_EQ(journal.Take(), (Names{"A", "door"}));
}

TEST_F(GameEvents, AMissingRefDelayIsReportedAndTheAnswerSkipped) {
    LogCapture log;
    GameEventListener& a = Listener("A");
    a.UseDelay = true;
    // RefDelay stays unset although DelayType asks for it. The answer must be dropped, not fired
    // without a delay, and the log has to name the field.
    a.DelayType = FloatOrFloatRef::RefValue;
    event->Raise();
    Seconds(1.0f);
    EXPECT_EQ(journal.Take(), Names{});
    EXPECT_TRUE(log.Contains("RefDelay"));
}

TEST_F(GameEvents, AListenerWithoutAnEventIsReported) {
    LogCapture log;
    // The object is active, so the listener is enabled before an Event could be assigned. The one
    // warning must name the object so that it can be found.
    Make("Lonely").AddComponent<GameEventListener>();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Lonely"));
}

}  // namespace
}  // namespace halvorn
