/*
 * Feeds raw input events to Input and checks what a game frame sees of them. Setters such as
 * SetPointerButton, TouchDown and SetGamepadAxis can be called several times between frames;
 * Sample then fixes the state that the queries answer from until the next Sample. An edge lasts
 * for one sample, and changes that come faster than frames are spread over the following ones.
 * Mouse button 0 and the first finger share the primary pointer. The screen size and the widget
 * hit test take effect without a Sample.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace halvorn {
namespace {

// What the frame saw of the primary pointer, one letter per frame: D went down, H held, U went up,
// . nothing.
std::string PointerFrames(Input& input, int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
        input.Sample();
        // Edges are asked for before the held state, so H stands for a frame that is held without
        // an edge.
        if (input.GetPointerButtonDown(0))
            seen += 'D';
        else if (input.GetPointerButtonUp(0))
            seen += 'U';
        else if (input.GetPointerButton(0))
            seen += 'H';
        else
            seen += '.';
    }
    return seen;
}

TEST(InputTest, PointerEdgesShowForOneFrameEach) {
    Input input;
    input.SetPointerPosition({100, 200});
    input.SetPointerButton(0, true);
    // The button is set once and stays down until it is set again, so the later frames read as
    // held.
    EXPECT_EQ(PointerFrames(input, 3), "DHH");
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 200}));
    input.SetPointerButton(0, false);
    EXPECT_EQ(PointerFrames(input, 2), "U.");
}

TEST(InputTest, ChangesBetweenTwoFramesAreNeverLost) {
    struct Case {
        const char* Name;
        bool HeldBefore;
        std::vector<bool> Events;  // raw states set one after the other before the next frame
        const char* Expected;
    };
    // A frame shows at most one edge, so queued changes take a frame each. Releasing and pressing
    // while held gives U, then D, and then H because the button is still down. Up, down and up
    // again needs all three frames: U, D, U.
    const Case cases[] = {
        {"a click inside one frame is one press", false, {true, false}, "DU."},
        {"a release and new press while held show up, then down", true, {false, true}, "UDH"},
        {"a quick double change while held ends up released", true, {false, true, false}, "UDU"},
        {"setting the held state again is no edge", true, {true}, "HHH"},
    };
    for (const Case& c : cases) {
        Input input;
        if (c.HeldBefore) {
            input.SetPointerButton(0, true);
            // Uses up the frame of the first press, so that the expected letters start from a
            // button already held.
            input.Sample();
        }
        for (bool down : c.Events) input.SetPointerButton(0, down);
        EXPECT_EQ(PointerFrames(input, 3), c.Expected) << c.Name;
    }
}

TEST(InputTest, ATapWhileShownDownShowsUpFirstAndATapWhileHeldChangesNothing) {
    Input input;
    // A tap is a press and a release in one call, so it takes two samples to show: down, then up.
    input.TapKey(KeyCode::Space);
    input.Sample();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    // The key is still shown down and owes the release of the first tap. That release comes first,
    // and the second tap follows with its own down and up.
    input.TapKey(KeyCode::Space);
    input.Sample();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    input.Sample();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    input.Sample();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));

    input.SetKey(KeyCode::W, true);
    input.Sample();
    // A key that is really held stays held through a tap, without an edge in either direction.
    input.TapKey(KeyCode::W);
    input.Sample();
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::W));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::W));
}

TEST(InputTest, KeysHaveTheirOwnEdgesAndBadKeysReadUp) {
    Input input;
    input.SetKey(KeyCode::A, true);
    // None and Count are not keys. Setting them has no effect, and reading them gives up, not a
    // value from outside the key table.
    input.SetKey(KeyCode::None, true);
    input.SetKey(KeyCode::Count, true);
    input.Sample();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_FALSE(input.GetKey(KeyCode::B));
    EXPECT_FALSE(input.GetKey(KeyCode::None));
    EXPECT_FALSE(input.GetKey(KeyCode::Count));
    input.SetKey(KeyCode::A, false);
    input.Sample();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.GetKey(KeyCode::A));
}

TEST(InputTest, OtherMouseButtonsAreNotThePrimaryPointer) {
    Input input;
    input.SetPointerButton(1, true);
    input.Sample();
    EXPECT_TRUE(input.GetPointerButtonDown(1));
    EXPECT_FALSE(input.GetPointerButton(0));
    EXPECT_FALSE(input.GetPointerButton(3));
    // An index that names no button reads as up.
    EXPECT_FALSE(input.GetPointerButton(-1));
}

TEST(InputTest, TouchPhasesFollowTheFinger) {
    Input input;
    input.TouchDown(7, {10, 10});
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Id, 7);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, Vector2::Zero());

    // The delta is measured from the position at the last sample: 15 - 10 = 5 and 30 - 10 = 20.
    input.TouchMoved(7, {15, 30});
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).Position, (Vector2{15, 30}));
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vector2{5, 20}));

    // No event came since the last sample, so the finger rests and its delta goes back to zero.
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, Vector2::Zero());

    // An index without a finger returns a touch in the Ended phase, so a caller that does not
    // check TouchCount sees no live finger.
    EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Ended) << "there is no second finger";
    EXPECT_EQ(input.GetTouch(-1).Phase, TouchPhase::Ended);

    // A lifted finger stays in the list for one more sample, so that the game can see it end. Its
    // last movement still counts: 16 - 15 = 1.
    input.TouchUp(7, {16, 30});
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vector2{1, 0}));
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
}

// Both events arrive before the first sample, yet the touch is shown as begun in one frame and
// ended in the next. The primary pointer follows the same two steps, and the finger is gone in the
// third.
TEST(InputTest, ATouchInsideOneFrameBeginsAndThenEnds) {
    Input input;
    input.TouchDown(1, {50, 60});
    input.TouchUp(1, {50, 60});
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetPointerButtonDown(0));
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetPointerButtonUp(0));
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, TheFirstFingerDrivesThePrimaryPointerAndNoOtherTakesOver) {
    Input input;
    input.TouchDown(1, {100, 100});
    input.TouchDown(2, {900, 900});
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_TRUE(input.GetPointerButtonDown(0));
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 100}));

    input.TouchMoved(2, {950, 950});
    // Placed between two moves of the other finger, so a pointer that followed the latest event
    // would end up at (960, 960).
    input.TouchMoved(1, {120, 100});
    input.TouchMoved(2, {960, 960});
    input.Sample();
    EXPECT_EQ(input.PointerPosition(), (Vector2{120, 100}));

    input.TouchUp(1, {130, 100});
    input.Sample();
    EXPECT_TRUE(input.GetPointerButtonUp(0));
    EXPECT_EQ(input.PointerPosition(), (Vector2{130, 100}));
    // The second finger is still down and moving, but the pointer stays where the first one was
    // lifted.
    input.TouchMoved(2, {970, 970});
    input.Sample();
    EXPECT_FALSE(input.GetPointerButton(0)) << "the second finger does not take over the press";
    EXPECT_EQ(input.PointerPosition(), (Vector2{130, 100}));

    // The second finger is still down here too. What counts is that no finger holds the primary
    // pointer when this one lands.
    input.TouchDown(3, {400, 500});
    input.Sample();
    EXPECT_TRUE(input.GetPointerButtonDown(0)) << "a new finger with no primary held becomes primary";
    EXPECT_EQ(input.PointerPosition(), (Vector2{400, 500}));
}

// The primary button is down while either source holds it. The finger that joins therefore makes
// no second down edge, and the up edge waits until both have let go.
TEST(InputTest, MouseAndPrimaryFingerTogetherMakeOnePress) {
    Input input;
    input.SetPointerButton(0, true);
    input.Sample();
    input.TouchDown(1, {5, 5});
    input.Sample();
    EXPECT_TRUE(input.GetPointerButton(0));
    EXPECT_FALSE(input.GetPointerButtonDown(0));
    input.SetPointerButton(0, false);
    input.Sample();
    EXPECT_TRUE(input.GetPointerButton(0)) << "the finger still holds it";
    input.TouchUp(1, {5, 5});
    input.Sample();
    EXPECT_TRUE(input.GetPointerButtonUp(0));
}

TEST(InputTest, UnknownFingersAreIgnoredAndADownForAHeldFingerIsAMove) {
    Input input;
    input.TouchMoved(4, {1, 1});
    input.TouchUp(4, {1, 1});
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetPointerButton(0));

    input.TouchDown(4, {1, 1});
    input.Sample();
    // A second down for an id already on the screen is taken as a move from (1, 1) to (3, 1), so
    // no second touch appears.
    input.TouchDown(4, {3, 1});
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(input.PointerPosition(), (Vector2{3, 1}));
}

TEST(InputTest, FingersBeyondTheLimitAreIgnoredWithAWarning) {
    LogCapture log;
    Input input;
    // The loop includes MAX_TOUCHES itself, which makes one finger more than there are places, and
    // so exactly one warning.
    for (int id = 0; id <= Input::MAX_TOUCHES; ++id) input.TouchDown(id, {static_cast<float>(id), 0});
    input.Sample();
    EXPECT_EQ(input.TouchCount(), Input::MAX_TOUCHES);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    input.TouchUp(0, {0, 0});
    // The first sample shows finger 0 as ended and the second drops it. After that there is a
    // place for finger 99, and the count is back at the limit.
    input.Sample();
    input.Sample();
    input.TouchDown(99, {1, 1});
    input.Sample();
    EXPECT_EQ(input.TouchCount(), Input::MAX_TOUCHES) << "a lifted finger frees its place";
}

TEST(InputTest, GamepadButtonsHaveEdgesAndUnpluggingReleasesEverything) {
    Input input;
    input.SetGamepadButton(GamepadButton::A, true);
    input.SetGamepadAxis(GamepadAxis::LeftX, 1.0f);
    input.Sample();
    EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::A));
    EXPECT_FALSE(input.GetGamepadButton(GamepadButton::B));
    EXPECT_FALSE(input.GetGamepadButton(GamepadButton::Count));
    input.Sample();
    EXPECT_TRUE(input.GetGamepadButton(GamepadButton::A));
    EXPECT_FALSE(input.GetGamepadButtonDown(GamepadButton::A));

    // The held button is released with a proper up edge, so the game can end what the press began,
    // and the stick returns to the centre.
    input.ReleaseGamepad();
    input.Sample();
    EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::A));
    EXPECT_EQ(input.GetGamepadStick(GamepadStick::Left), Vector2::Zero());
}

TEST(InputTest, SticksLoseTheirDeadZoneAndKeepTheirDirection) {
    struct Case {
        Vector2 Raw;
        Vector2 Expected;
    };
    // With the default dead zone of 0.2, a deflection d reads (d - 0.2) / 0.8 along the same direction.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}}, {{0.15f, 0.1f}, {0.0f, 0.0f}},
        {{0.6f, 0.0f}, {0.5f, 0.0f}}, {{0.0f, -1.0f}, {0.0f, -1.0f}},
        {{0.6f, 0.8f}, {0.6f, 0.8f}}, {{1.0f, 1.0f}, {0.70710677f, 0.70710677f}},
        {{5.0f, 0.0f}, {1.0f, 0.0f}},
    };
    // The dead zone goes by the length of the deflection, not by each axis: (0.15, 0.1) is about
    // 0.18 long and reads zero. (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5. Lengths above 1 are cut to
    // 1, so (1, 1) becomes 0.7071 on both axes and (5, 0) becomes (1, 0).
    for (const Case& c : cases) {
        Input input;
        input.SetGamepadAxis(GamepadAxis::RightX, c.Raw.x);
        input.SetGamepadAxis(GamepadAxis::RightY, c.Raw.y);
        input.Sample();
        const Vector2 stick = input.GetGamepadStick(GamepadStick::Right);
        EXPECT_NEAR(stick.x, c.Expected.x, 1e-6f) << c.Raw.x << ", " << c.Raw.y;
        EXPECT_NEAR(stick.y, c.Expected.y, 1e-6f) << c.Raw.x << ", " << c.Raw.y;
        // The right stick's axes must not leak into the left one.
        EXPECT_EQ(input.GetGamepadStick(GamepadStick::Left), Vector2::Zero());
    }
}

TEST(InputTest, ANonFiniteAxisReadsZero) {
    Input input;
    // A NaN carried into the length of the stick would spoil both axes. It has to be replaced
    // before that, so that Y still reads its own deflection.
    input.SetGamepadAxis(GamepadAxis::LeftX, std::numeric_limits<float>::quiet_NaN());
    input.SetGamepadAxis(GamepadAxis::LeftY, 0.9f);
    input.Sample();
    EXPECT_EQ(input.GetGamepadStick(GamepadStick::Left).x, 0.0f);
    EXPECT_GT(input.GetGamepadStick(GamepadStick::Left).y, 0.0f);
}

TEST(InputTest, TheScreenStartsAtTheReferenceSizeAndRefusesNonScreens) {
    LogCapture log;
    Input input;
    EXPECT_EQ(input.ScreenWidth(), 1242);
    EXPECT_EQ(input.ScreenHeight(), 2208);
    EXPECT_FLOAT_EQ(input.ScreenScale(), 1.0f);

    // The scale is the smaller of the two ratios to the reference size: 621 / 1242 = 0.5 against
    // 1500 / 2208, about 0.68.
    input.SetScreenSize(621, 1500);
    EXPECT_EQ(input.ScreenWidth(), 621);
    EXPECT_FLOAT_EQ(input.ScreenScale(), 0.5f) << "the narrower ratio wins";
    // Here the height decides: 1104 / 2208 = 0.5, while 1920 / 1242 is about 1.55.
    input.SetScreenSize(1920, 1104);
    EXPECT_FLOAT_EQ(input.ScreenScale(), 0.5f) << "also in landscape";

    // A size with a side of zero or less is refused as a whole. The last good size stays, and each
    // refusal logs a warning that names the size.
    input.SetScreenSize(0, 600);
    input.SetScreenSize(800, -1);
    EXPECT_EQ(input.ScreenWidth(), 1920);
    EXPECT_EQ(input.ScreenHeight(), 1104);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("0 x 600"));
}

// Without a hit test every point asked about here counts as free. Once one is set, it is asked
// with the position in pixels and its answer is returned.
TEST(InputTest, NothingIsOverAWidgetUntilTheInterfaceSaysSo) {
    Input input;
    EXPECT_FALSE(input.IsOverWidget({10, 10}));
    input.SetWidgetHitTest([](Vector2 pixels) { return pixels.y > 2000; });
    EXPECT_FALSE(input.IsOverWidget({10, 10}));
    EXPECT_TRUE(input.IsOverWidget({10, 2100}));
}

}  // namespace
}  // namespace halvorn
