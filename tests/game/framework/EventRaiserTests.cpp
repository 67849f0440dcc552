/*
 * Tests components that raise a game event, a response list or both at a chosen moment, either at
 * once or after a delay. What fires is noted by name in a shared journal, so the tests can compare
 * order and number. Taking the notes also empties the journal, so each check sees what happened
 * since the previous one. Delays run in real time and outlive the object that started them, which
 * the tests show by changing the time scale and destroying the object early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/framework/DelayedFunctions.h"
#include "game/framework/EventRaiser.h"
#include "game/framework/GameEvent.h"
#include "game/framework/OnEnableDelayedEventRaiser.h"
#include "tests/game/framework/Journal.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Journal;
using Names = std::vector<std::string>;

class EventRaisers : public testing::WorldTest {
protected:
    // Declared before the event whose listener writes into it.
    Journal journal;
    GameEvent* event = world.Assets().Create<GameEvent>("test/BossDied");

    EventRaisers() {
        // Puts the game event into the same journal as the list, so the order between the two can
        // be seen.
        event->OnEventRaised.Subscribe([this] { journal.Note("event"); });
    }

    // Inactive until the test has set it up.
    EventRaiser& Raiser(EventType type) {
        GameObject& object = Make("Raiser");
        // Without this, a type such as WhenEnabled would raise as soon as the component is added,
        // before its event and list are set.
        object.SetActive(false);
        auto& raiser = object.AddComponent<EventRaiser>();
        raiser.Type = type;
        raiser.GEvent = event;
        raiser.UseResponseList = true;
        journal.AddTo(raiser.UEvent, "list");
        return raiser;
    }
};

TEST_F(EventRaisers, TheGameEventGoesBeforeTheResponseList) {
    EventRaiser& raiser = Raiser(EventType::WhenEnabled);
    raiser.GetGameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (Names{"event", "list"}));
}

TEST_F(EventRaisers, EachSwitchDecidesItsOwnPart) {
    struct Case {
        bool HalvornEvent;
        bool UseResponseList;
        Names Expected;
    };
    for (const Case& c :
         {Case{true, false, {"event"}}, Case{false, true, {"list"}}, Case{false, false, {}}}) {
        // This raiser is never activated, so the direct call to RaiseEvent is its only raise and
        // the type plays no part.
        EventRaiser& raiser = Raiser(EventType::WhenCreated);
        raiser.HalvornEvent = c.HalvornEvent;
        raiser.UseResponseList = c.UseResponseList;
        raiser.RaiseEvent();
        EXPECT_EQ(journal.Take(), c.Expected);
    }
}

TEST_F(EventRaisers, RaisesAtTheMomentItsTypeNames) {
    struct Case {
        EventType Type;
        int OnActivation;  // raises after activation (create + enable)
        int OnFirstFrame;
        int OnDisable;
        int OnDestroy;
    };
    // Creation and enabling both fall within the activation step, so those two types share a
    // column. The key and mouse types stay at 0 because no input is given.
    const Case cases[] = {
        {EventType::WhenEnabled, 1, 0, 0, 0},   {EventType::WhenDisabled, 0, 0, 1, 0},
        {EventType::WhenDestroyed, 0, 0, 0, 1}, {EventType::WhenCreated, 1, 0, 0, 0},
        {EventType::FirstFrame, 0, 1, 0, 0},    {EventType::KeyDown, 0, 0, 0, 0},
        {EventType::MouseDown, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const int type = static_cast<int>(c.Type);
        EventRaiser& raiser = Raiser(c.Type);
        // With the list off, a raise leaves exactly one note, so the size of the journal is the
        // number of raises.
        raiser.UseResponseList = false;
        raiser.GetGameObject().SetActive(true);
        EXPECT_EQ(journal.Take().size(), static_cast<size_t>(c.OnActivation)) << type;
        Frames(1);
        EXPECT_EQ(journal.Take().size(), static_cast<size_t>(c.OnFirstFrame)) << type;
        // Disabling comes before destroying, so the WhenDisabled raiser has had its raise by then
        // and must not repeat it when the object goes.
        raiser.SetEnabled(false);
        EXPECT_EQ(journal.Take().size(), static_cast<size_t>(c.OnDisable)) << type;
        world.Destroy(raiser.GetGameObject());
        Frames(1);
        EXPECT_EQ(journal.Take().size(), static_cast<size_t>(c.OnDestroy)) << type;
    }
}

TEST_F(EventRaisers, MouseDownRaisesOncePerPressNotWhileHeld) {
    Raiser(EventType::MouseDown).GetGameObject().SetActive(true);
    Frames(1);
    // The button stays down for five frames, but only the press itself counts, so one pair of
    // notes is expected.
    world.GetInput().SetPointerButton(0, true);
    Frames(5);
    EXPECT_EQ(journal.Take(), (Names{"event", "list"}));
    world.GetInput().SetPointerButton(0, false);
    Frames(1);
    // After the release a new press raises again.
    world.GetInput().TapPointer(0);
    Frames(1);
    EXPECT_EQ(journal.Take(), (Names{"event", "list"}));
    // Pointer button 1 must not raise anything; only button 0 does.
    world.GetInput().TapPointer(1);
    Frames(1);
    EXPECT_EQ(journal.Take(), Names{});
}

TEST_F(EventRaisers, KeyDownWatchesOnlyItsKey) {
    EventRaiser& raiser = Raiser(EventType::KeyDown);
    raiser.Key = KeyCode::Space;
    raiser.UseResponseList = false;
    raiser.GetGameObject().SetActive(true);
    Frames(1);
    world.GetInput().TapKey(KeyCode::Return);
    Frames(1);
    EXPECT_EQ(journal.Take(), Names{});
    // Held for three frames, the key still gives a single raise, as with the pointer.
    world.GetInput().SetKey(KeyCode::Space, true);
    Frames(3);
    EXPECT_EQ(journal.Take(), (Names{"event"}));
}

TEST_F(EventRaisers, ADelayIsRealTimeAndSurvivesTheRaisersDestruction) {
    EventRaiser& raiser = Raiser(EventType::WhenEnabled);
    raiser.Delay = 1.0f;
    // This probe sits on the raiser's own object and is added to the list after the journal's
    // entry. It is gone when the delay ends, so its call drops out while the others still run.
    testing::Probe& own = testing::AddProbe(raiser.GetGameObject(), journal, "own");
    raiser.UEvent.Add(own, &testing::Probe::Hit);
    raiser.GetGameObject().SetActive(true);
    // At a time scale of 0, game time stands still, so a delay measured in it would never end.
    world.GetTime().SetTimeScale(0.0f);
    EXPECT_EQ(journal.Take(), Names{});
    world.Destroy(raiser.GetGameObject());
    Seconds(0.9f);
    EXPECT_EQ(journal.Take(), Names{});
    // 0.9 + 0.2 = 1.1 seconds have now passed, just over the delay of 1.
    Seconds(0.2f);
    EXPECT_EQ(journal.Take(), (Names{"event", "list"}));  // the call on the destroyed object is skipped
}

TEST_F(EventRaisers, ARaiseOnDestroyWithADelayStillHappens) {
    EventRaiser& raiser = Raiser(EventType::WhenDestroyed);
    raiser.Delay = 0.5f;
    raiser.GetGameObject().SetActive(true);
    // The delay begins with the destruction itself, so the pending raise cannot depend on the
    // object being there.
    world.Destroy(raiser.GetGameObject());
    Frames(1);
    EXPECT_EQ(journal.Take(), Names{});
    Seconds(0.6f);
    EXPECT_EQ(journal.Take(), (Names{"event", "list"}));
}

TEST_F(EventRaisers, AMissingGameEventIsReportedAndTheListStillFires) {
    LogCapture log;
    EventRaiser& raiser = Raiser(EventType::WhenEnabled);
    // Without a game event the raiser logs a message that names the field, then goes on to the
    // list.
    raiser.GEvent = nullptr;
    raiser.GetGameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (Names{"list"}));
    EXPECT_TRUE(log.Contains("GEvent"));
}

TEST_F(EventRaisers, DelayedFunctionsScheduleOneFiringPerCallInRealTime) {
    GameObject& object = Make("Delayed");
    auto& delayed = object.AddComponent<DelayedFunctions>();
    delayed.Delay = 1.0f;
    journal.AddTo(delayed.DelayedEvent, "fired");
    world.GetTime().SetTimeScale(0.25f);
    // The first call is due at 1.0 seconds and the second, made at 0.5, at 1.5. The checks at 1.1
    // and 1.6 therefore find one firing each. At a scale of 0.25, only 0.275 seconds of game time
    // have passed at the first check, so scaled delays would fail it.
    delayed.Event();
    Seconds(0.5f);
    delayed.Event();
    // Both firings are still pending here and must survive the loss of the object.
    world.Destroy(object);
    Seconds(0.6f);
    EXPECT_EQ(journal.Take(), (Names{"fired"}));
    Seconds(0.5f);
    EXPECT_EQ(journal.Take(), (Names{"fired"}));
}

TEST_F(EventRaisers, OnEnableDelayedEventRaiserFiresOncePerEnable) {
    GameObject& object = Make("Delayed");
    object.SetActive(false);
    auto& raiser = object.AddComponent<OnEnableDelayedEventRaiser>();
    raiser.Delay = 0.5f;
    journal.AddTo(raiser.DelayedEvent, "fired");
    object.SetActive(true);
    // Disabling does not cancel the firing already scheduled, so the two enables give two firings,
    // both due after 0.5 seconds.
    object.SetActive(false);
    object.SetActive(true);
    Seconds(0.4f);
    EXPECT_EQ(journal.Take(), Names{});
    Seconds(0.2f);
    EXPECT_EQ(journal.Take(), (Names{"fired", "fired"}));
}

}  // namespace
}  // namespace halvorn
