/*
 * Drives the hold, swerve and joystick-start components with a scripted pointer and checks what
 * they report, frame by frame. The base fixture sets the pointer's state and then steps a frame,
 * in which the components react to it. The hold and swerve fixtures write their component's events
 * as words in a shared journal, so a test compares the whole order of events at once. The joystick
 * fixture counts raises of its start event instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/framework/GameEvent.h"
#include "game/player/HoldInput.h"
#include "game/player/JoystickStartHandler.h"
#include "game/player/SwerveInput.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using Lines = std::vector<std::string>;

class PointerInputTest : public testing::WorldTest {
protected:
    Input& input = world.GetInput();
    Lines journal;

    void Down(Vector2 at) {
        input.SetPointerPosition(at);
        input.SetPointerButton(0, true);
        Frames(1);
    }
    void Drag(Vector2 to) {
        input.SetPointerPosition(to);
        Frames(1);
    }
    void Up() {
        input.SetPointerButton(0, false);
        Frames(1);
    }
    // Empties the journal as it hands it over, so a later call returns just the lines written
    // since.
    Lines Take() { return std::exchange(journal, {}); }
};

class HoldInputTest : public PointerInputTest {
protected:
    HoldInput& hold = Listen(Make("Hold").AddComponent<HoldInput>());

    HoldInput& Listen(HoldInput& added) {
        added.OnHoldStart.Subscribe([this] { journal.push_back("start"); });
        added.OnHold.Subscribe([this] { journal.push_back("hold"); });
        added.OnHoldEnd.Subscribe([this] { journal.push_back("end"); });
        return added;
    }
};

// The press frame gives start without a hold and the release frame gives end without a hold, so
// the two frames between them account for both holds. The two idle frames at the end would expose
// a repeated end.
TEST_F(HoldInputTest, APressHeldAndReleasedReportsStartHoldAndEndOncePerFrame) {
    hold.SetDetectionActive(true);
    Down({100, 100});
    Drag({300, 500});
    Frames(1);
    Up();
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"start", "hold", "hold", "end"}));
}

TEST_F(HoldInputTest, ItIsDeafUntilSwitchedOnAndSwitchingOffEndsTheHold) {
    Down({100, 100});
    Up();
    EXPECT_TRUE(Take().empty()) << "off from the start";

    hold.SetDetectionActive(true);
    Down({100, 100});
    // Switched off while still pressed: the hold is closed with one end, and the release that
    // follows must not add a second.
    hold.SetDetectionActive(false);
    Frames(2);
    Up();
    EXPECT_EQ(Take(), (Lines{"start", "end"}));
}

TEST_F(HoldInputTest, ATapBetweenTwoFramesStillStartsAndEnds) {
    hold.SetDetectionActive(true);
    input.TapPointer(0);
    // Press and release both precede these frames, so reading the button's state alone would miss
    // them. No hold may appear between start and end.
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"start", "end"}));
}

class SwerveInputTest : public PointerInputTest {
protected:
    SwerveInput& swerve = Listen(Make("Swerve").AddComponent<SwerveInput>());
    std::vector<Vector2> deltas;

    // The lambdas capture this and touch deltas only when an event fires, so deltas can be
    // declared after swerve, whose initialiser calls this method.
    SwerveInput& Listen(SwerveInput& added) {
        added.OnSwerveStart.Subscribe([this] { journal.push_back("start"); });
        added.OnSwerve.Subscribe([this](Vector2 delta) {
            journal.push_back("swerve");
            deltas.push_back(delta);
        });
        added.OnSwerveEnd.Subscribe([this] { journal.push_back("end"); });
        return added;
    }
};

// The expected delta is the drag x 1242 / screen width x 0.5 x Speed: at 621 wide with Speed 2.5,
// (-10, 8) becomes (-25, 20). The vertical axis uses the width's factor too.
TEST_F(SwerveInputTest, TheDeltaIsScaledToTheScreenWidth) {
    struct Case {
        int ScreenWidth;
        float Speed;
        Vector2 Drag;
        Vector2 Expected;
    };
    const Case cases[] = {
        {621, 1.0f, {100, 0}, {100, 0}},      // 1242 / 621 x 0.5 = 1
        {1242, 1.0f, {100, -40}, {50, -20}},  // the reference width halves it
        {621, 2.5f, {-10, 8}, {-25, 20}},
        {2484, 1.0f, {2484, 0}, {621, 0}},  // a drag across the whole screen is 621 x Speed
        {1242, 1.0f, {0, 0}, {0, 0}},       // held still: zero, but still reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ScreenWidth);
        input.SetScreenSize(c.ScreenWidth, 2208);
        swerve.Speed = c.Speed;
        swerve.StartDetection();
        Down({0, 300});
        Drag(Vector2{0, 300} + c.Drag);
        ASSERT_EQ(deltas.size(), 1u);
        EXPECT_NEAR(deltas[0].x, c.Expected.x, 1e-3f);
        EXPECT_NEAR(deltas[0].y, c.Expected.y, 1e-3f);
        EXPECT_EQ(swerve.MousePosDelta(), deltas[0]);
        Up();
        deltas.clear();
        Take();
    }
}

TEST_F(SwerveInputTest, EachFrameReportsOnlyThatFramesMovement) {
    // At this width, with Speed left at its default, a pixel counts as one unit, so the deltas
    // below are plain differences: 30 - 10 = 20, then 35 - 30 = 5 and 0 - 10 = -10.
    input.SetScreenSize(621, 1104);
    swerve.StartDetection();
    Down({10, 10});
    Drag({30, 10});
    Drag({35, 0});
    Frames(1);
    Up();
    EXPECT_EQ(Take(), (Lines{"start", "swerve", "swerve", "swerve", "end"}));
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_EQ(deltas[0], (Vector2{20, 0}));
    EXPECT_EQ(deltas[1], (Vector2{5, -10}));
    EXPECT_EQ(deltas[2], (Vector2{0, 0}));
    EXPECT_EQ(swerve.MousePosDelta(), Vector2::Zero()) << "the release clears it";
}

TEST_F(SwerveInputTest, StartingDetectionMidDragTakesThePointerWhereItIsAsTheStart) {
    input.SetScreenSize(621, 1104);
    Down({10, 10});
    Drag({200, 10});
    swerve.StartDetection();
    Drag({230, 10});
    EXPECT_EQ(Take(), (Lines{"swerve"}));
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0], (Vector2{30, 0})) << "not the 220 pixels since the press";
}

TEST_F(SwerveInputTest, StoppingDetectionSilencesItAndZeroesTheDelta) {
    input.SetScreenSize(621, 1104);
    swerve.StartDetection();
    Down({10, 10});
    Drag({50, 10});
    ASSERT_EQ(swerve.MousePosDelta(), (Vector2{40, 0}));
    swerve.StopDetection();
    EXPECT_EQ(swerve.MousePosDelta(), Vector2::Zero());
    Drag({90, 10});
    Up();
    // The journal stops at the swerve: unlike HoldInput, switching off in mid drag reports no end.
    EXPECT_EQ(Take(), (Lines{"start", "swerve"}));
}

class JoystickStartHandlerTest : public PointerInputTest {
protected:
    OnScreenJoystick& joystick = Make("Joystick").AddComponent<OnScreenJoystick>();
    GameEvent& started = *world.Assets().Create<GameEvent>("events/GameStarted");
    JoystickStartHandler& handler = AddHandler();
    int raises = 0;

    JoystickStartHandler& AddHandler() {
        auto& added = Make("StartHandler").AddComponent<JoystickStartHandler>();
        added.JoystickName = "Joystick";
        added.StartEvent = &started;
        started.OnEventRaised.Subscribe([this] { ++raises; });
        return added;
    }
};

TEST_F(JoystickStartHandlerTest, TheFirstPressOnTheJoystickRaisesTheStartEventAndNoLaterOne) {
    // The handler looks the joystick up in its first frame, not when it is added, so a press
    // before this would go unheard.
    Frames(1);
    EXPECT_EQ(raises, 0);
    Down({500, 500});
    EXPECT_EQ(raises, 1);
    EXPECT_TRUE(handler.IsStartEventRaised());
    Drag({600, 500});
    Up();
    for (int press = 0; press < 3; ++press) {
        Down({400, 300});
        Up();
    }
    EXPECT_EQ(raises, 1);
}

// Checks the unsubscribing by count and by effect: one subscriber after the first frame, none a
// frame after the destruction, and a press that raises nothing.
TEST_F(JoystickStartHandlerTest, ADestroyedHandlerLeavesTheJoystickClean) {
    Frames(1);
    ASSERT_EQ(joystick.OnPointerDown.SubscriberCount(), 1u);
    world.Destroy(handler.GetGameObject());
    Frames(1);
    EXPECT_EQ(joystick.OnPointerDown.SubscriberCount(), 0u);
    Down({500, 500});
    EXPECT_EQ(raises, 0);
}

TEST_F(JoystickStartHandlerTest, AMissingJoystickIsReported) {
    LogCapture log;
    handler.JoystickName = "NoSuchStick";
    Frames(1);
    EXPECT_TRUE(log.Contains("found no joystick named \"NoSuchStick\""));
    Down({500, 500});
    EXPECT_EQ(raises, 0);
}

}  // namespace
}  // namespace halvorn
