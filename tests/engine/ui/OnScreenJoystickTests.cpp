/*
 * Feeds simulated pointer, touch, key and gamepad input to a joystick component and checks the
 * axes, centre, knob, press event and lookup that come back. The fixture's helpers change the
 * world's Input first and then run one frame, so a check made after a helper sees the joystick
 * once that input has been processed. Buttons and keys stay down between helpers until they are
 * released, which is why looping tests let go before the next round. gtest builds the fixture anew
 * for each test, so each starts with a newly made joystick.
 */
#include "engine/ui/OnScreenJoystick.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

constexpr float RADIUS = 150.0f;
// Drags are measured from this point, so tests write targets as START plus an offset and the
// expected axes depend on the offset alone.
constexpr Vector2 START{400.0f, 600.0f};

class OnScreenJoystickTest : public testing::WorldTest {
protected:
    // Built by a member initializer, before input below is bound, so AddJoystick must not touch
    // input. It may use the world and Make, which come from the already constructed base.
    OnScreenJoystick& joystick = AddJoystick("Joystick");
    Input& input = world.GetInput();

    OnScreenJoystick& AddJoystick(std::string name) {
        OnScreenJoystick& added = Make(std::move(name)).AddComponent<OnScreenJoystick>();
        added.Radius = RADIUS;
        return added;
    }

    // The position is set before the button so the press lands at the given point and not where
    // the pointer was last. The button stays down afterwards, ready for DragTo.
    void Press(Vector2 at) {
        input.SetPointerPosition(at);
        input.SetPointerButton(0, true);
        Frames(1);
    }
    void DragTo(Vector2 at) {
        input.SetPointerPosition(at);
        Frames(1);
    }
    void Release() {
        input.SetPointerButton(0, false);
        Frames(1);
    }
    // All changes share one frame, so keys given together act as a chord. A key stays held in
    // later frames until it is passed in up.
    void Keys(std::initializer_list<KeyCode> down, std::initializer_list<KeyCode> up = {}) {
        for (KeyCode key : down) input.SetKey(key, true);
        for (KeyCode key : up) input.SetKey(key, false);
        Frames(1);
    }
};

TEST_F(OnScreenJoystickTest, TheAxesAreTheDragOffsetOverTheRadiusClampedToLengthOne) {
    // Offsets are in radii to keep the cases independent of RADIUS. For example, (-3, 4) has
    // length 5, beyond the rim, so it is scaled to (-0.6, 0.8): the direction survives and the
    // length becomes 1.
    struct Case {
        Vector2 DragInRadii;
        Vector2 Expected;
    };
    const Case cases[] = {
        {{0.5f, 0.0f}, {0.5f, 0.0f}},   {{0.0f, -0.25f}, {0.0f, -0.25f}}, {{2.0f, 0.0f}, {1.0f, 0.0f}},
        {{-3.0f, 4.0f}, {-0.6f, 0.8f}}, {{0.3f, 0.4f}, {0.3f, 0.4f}},     {{0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Press(START);
        DragTo(START + c.DragInRadii * RADIUS);
        EXPECT_NEAR(joystick.Horizontal(), c.Expected.x, 1e-6f) << c.DragInRadii.x << ", " << c.DragInRadii.y;
        EXPECT_NEAR(joystick.Vertical(), c.Expected.y, 1e-6f) << c.DragInRadii.x << ", " << c.DragInRadii.y;
        // There is no tolerance here: rounding during the clamp must not push the length even
        // slightly above 1.
        EXPECT_LE(joystick.Axes().Length(), 1.0f);
        Release();
        // Compared exactly, because letting go must give a true zero and not a small leftover.
        EXPECT_EQ(joystick.Horizontal(), 0.0f);
        EXPECT_EQ(joystick.Vertical(), 0.0f);
    }
}

TEST_F(OnScreenJoystickTest, TheStickAppearsWhereThePointerGoesDownAndTheKnobFollows) {
    Press({900, 300});
    EXPECT_TRUE(joystick.IsDragging());
    EXPECT_EQ(joystick.Center(), (Vector2{900, 300}));
    EXPECT_EQ(joystick.Axes(), Vector2::Zero()) << "a press without a drag is no push";
    // Two radii of travel put the pointer at x = 1200, while the knob must stop one radius out, at
    // 1050.
    DragTo({900 + 2 * RADIUS, 300});
    EXPECT_EQ(joystick.KnobPosition(), (Vector2{900 + RADIUS, 300})) << "the knob stays on the rim";
    Release();
    EXPECT_FALSE(joystick.IsDragging());

    // A second press far from the first shows that the centre is taken afresh from each press.
    // Dragging to a larger y then gives a positive vertical axis.
    Press({100, 1800});
    EXPECT_EQ(joystick.Center(), (Vector2{100, 1800}));
    DragTo({100, 1800 + RADIUS / 2});
    EXPECT_FLOAT_EQ(joystick.Vertical(), 0.5f);
}

TEST_F(OnScreenJoystickTest, TheRadiusScalesWithTheScreen) {
    // Half the size of the 1242 x 2208 reference screen, so the radius shrinks from 150 to 75
    // pixels and the 37.5 pixel drag below reads as 0.5.
    input.SetScreenSize(621, 1104);
    EXPECT_FLOAT_EQ(joystick.ScreenRadius(), RADIUS / 2);
    Press(START);
    DragTo(START + Vector2{RADIUS / 4, 0});
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f);
}

TEST_F(OnScreenJoystickTest, ABadRadiusNeverDividesByZero) {
    // For each of these radii the expected values match a radius of one pixel: half a pixel of
    // drag gives 0.5, and 30 pixels clamp to 1. NaN needs its own case because ordinary
    // comparisons with it are false, so a check such as radius <= 0 would let it through.
    for (float radius : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        joystick.Radius = radius;
        Press(START);
        DragTo(START + Vector2{0.5f, 0});
        EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f) << radius;
        DragTo(START + Vector2{30, 0});
        EXPECT_FLOAT_EQ(joystick.Horizontal(), 1.0f) << radius;
        Release();
    }
}

TEST_F(OnScreenJoystickTest, KeysPushTheAxesAndDiagonalsAreNormalised) {
    const float diagonal = 0.70710677f;
    struct Case {
        std::vector<KeyCode> Down;
        Vector2 Expected;
    };
    // Two keys for the same direction count once, so W, Up and D still give an even diagonal.
    // Opposite keys cancel, which leaves W, S and Right as a plain push to the right. Down must
    // not be empty, since the failure messages read its first key.
    const std::vector<Case> cases = {
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::S}, {0, -1}},
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::W, KeyCode::D}, {diagonal, diagonal}},
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, {-diagonal, -diagonal}},
        {{KeyCode::W, KeyCode::UpArrow, KeyCode::D}, {diagonal, diagonal}},
        {{KeyCode::A, KeyCode::D}, {0, 0}},
        {{KeyCode::W, KeyCode::S, KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::Space}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (KeyCode key : c.Down) input.SetKey(key, true);
        Frames(1);
        EXPECT_NEAR(joystick.Horizontal(), c.Expected.x, 1e-6f) << ToString(c.Down.front());
        EXPECT_NEAR(joystick.Vertical(), c.Expected.y, 1e-6f) << ToString(c.Down.front());
        EXPECT_LE(joystick.Axes().Length(), 1.0f);
        // The keys are released so that they don't add to the next case.
        for (KeyCode key : c.Down) input.SetKey(key, false);
        Frames(1);
        EXPECT_EQ(joystick.Axes(), Vector2::Zero());
    }
}

TEST_F(OnScreenJoystickTest, ADragOverridesKeysAndThePad) {
    // W and the pad's left push stay active for the whole test, so the drag has to replace both: a
    // blend would leave the vertical axis above zero.
    Keys({KeyCode::W});
    input.SetGamepadAxis(GamepadAxis::LeftX, -1.0f);
    Press(START);
    DragTo(START + Vector2{RADIUS / 2, 0});
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    Release();
    // Only signs and the length limit are checked, so the test doesn't fix how keys and pad are
    // weighted against each other.
    EXPECT_LT(joystick.Horizontal(), 0.0f) << "keys and pad drive again once the drag ends";
    EXPECT_GT(joystick.Vertical(), 0.0f);
    EXPECT_LE(joystick.Axes().Length(), 1.0f);
}

TEST_F(OnScreenJoystickTest, TheLeftPadStickDrivesTheAxesAndRestsAtExactZero) {
    input.SetGamepadAxis(GamepadAxis::LeftX, 0.6f);
    input.SetGamepadAxis(GamepadAxis::RightY, 1.0f);
    Frames(1);
    // A pad value of 0.6 is expected to read 0.5, so it is remapped on its way to the axes and not
    // passed straight through.
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f);
    EXPECT_EQ(joystick.Vertical(), 0.0f) << "the right stick is not the joystick";
    input.SetGamepadAxis(GamepadAxis::LeftX, 0.05f);  // a worn stick that does not quite centre
    Frames(1);
    EXPECT_EQ(joystick.Axes(), Vector2::Zero());
}

TEST_F(OnScreenJoystickTest, PointerDownIsRaisedOncePerPress) {
    int presses = 0;
    joystick.OnPointerDown.Subscribe([&presses] { ++presses; });
    Press(START);
    EXPECT_EQ(presses, 1);
    DragTo(START + Vector2{40, 0});
    // Holding the button through extra frames must not raise the event again.
    Frames(5);
    EXPECT_EQ(presses, 1);
    Release();
    Keys({KeyCode::W});
    EXPECT_EQ(presses, 1) << "keys are not a pointer press";
    Press(START);
    EXPECT_EQ(presses, 2);
    // The release and the tap are both fed in before a frame runs. The tap must still count as a
    // new press, and the three frames that follow must count it only once.
    input.SetPointerButton(0, false);
    input.TapPointer(0);
    Frames(3);
    EXPECT_EQ(presses, 3);
}

TEST_F(OnScreenJoystickTest, APressOnAWidgetIsNotTheJoysticks) {
    int presses = 0;
    joystick.OnPointerDown.Subscribe([&presses] { ++presses; });
    // Points above y = 2000 now belong to a widget for the rest of the test, so the press at 2100
    // is refused and the later one at 1000 is accepted.
    input.SetWidgetHitTest([](Vector2 pixels) { return pixels.y > 2000; });
    Press({600, 2100});
    DragTo({600 + RADIUS, 2100});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_EQ(joystick.Axes(), Vector2::Zero());
    DragTo({600, 1000});
    EXPECT_FALSE(joystick.IsDragging()) << "sliding off the widget does not start a drag";
    Release();
    Press({600, 1000});
    EXPECT_EQ(presses, 1);
}

// A reader that runs before the joystick in every phase of the frame.
class AxisReader : public Component {
public:
    Ref<OnScreenJoystick> Joystick;
    std::vector<Vector2> StepReadings;

    // Reads through Joystick without a check, so the reference has to be set before the first
    // frame runs.
    void OnPhysicsStep() override { StepReadings.push_back(Joystick->Axes()); }
};

TEST_F(OnScreenJoystickTest, AReaderInThePhysicsStepSeesThisFramesDrag) {
    AxisReader& reader = Make("Reader").AddComponent<AxisReader>();
    reader.Joystick = joystick.Handle<OnScreenJoystick>();
    Press(START);
    DragTo(START + Vector2{RADIUS, 0});
    // Press and DragTo run one frame each, and each frame is expected to take one physics step.
    // Reading 0 belongs to the press, reading 1 to the drag.
    ASSERT_EQ(reader.StepReadings.size(), 2u);
    EXPECT_EQ(reader.StepReadings[1], (Vector2{1, 0})) << "the physics step runs before any update";
}

TEST_F(OnScreenJoystickTest, DisablingLetsGoAndANewPressIsNeededAfterwards) {
    Press(START);
    DragTo(START + Vector2{RADIUS, 0});
    joystick.SetEnabled(false);
    // No frame runs between disabling and this check, so the drag has to be dropped at once and
    // not at the next update.
    EXPECT_EQ(joystick.Axes(), Vector2::Zero());
    EXPECT_FALSE(joystick.IsDragging());
    joystick.SetEnabled(true);
    // The pointer has been down all along. Enabling the joystick again must not adopt that old
    // press, so a release and a new press are needed first.
    DragTo(START + Vector2{0, RADIUS});
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_EQ(joystick.Axes(), Vector2::Zero());
    Release();
    Press(START);
    EXPECT_TRUE(joystick.IsDragging());
}

TEST_F(OnScreenJoystickTest, TouchDragsCostNoAllocationPerFrame) {
    joystick.OnPointerDown.Subscribe([] {});
    // Subscribing and running one frame come before the counter starts, which keeps setup
    // allocations out of the total.
    Frames(1);
    testing::ScopedAllocationCount allocations;
    for (int press = 0; press < 10; ++press) {
        // Every round uses touch ids not seen before, 0 to 9 and 100 to 109, so storage that grew
        // with each new id would show up in the count.
        input.TouchDown(press, START);
        input.TouchDown(100 + press, {1000, 1000});
        for (int i = 0; i < 10; ++i) {
            input.TouchMoved(press, START + Vector2{10.0f * static_cast<float>(i), 0});
            Frames(1);
            EXPECT_GE(joystick.Horizontal(), 0.0f);
        }
        input.TouchUp(press, START);
        input.TouchUp(100 + press, {1000, 1000});
        Frames(1);
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(OnScreenJoystickTest, IsFoundByItsObjectName) {
    Make("Aim");  // the same name, without a joystick, earlier in the scene
    OnScreenJoystick& aim = AddJoystick("Aim");
    EXPECT_EQ(OnScreenJoystick::Find(world, "Joystick").Get(), &joystick);
    EXPECT_EQ(OnScreenJoystick::Find(world, "Aim").Get(), &aim);
    EXPECT_EQ(OnScreenJoystick::Find(world, "Missing").Get(), nullptr);

    // Taken while the object is still active, because Find returns null once it is inactive. After
    // the destroy and the frame below, only this handle is read, not the plain reference aim.
    Ref<OnScreenJoystick> kept = OnScreenJoystick::Find(world, "Aim");
    aim.GetGameObject().SetActive(false);
    EXPECT_EQ(OnScreenJoystick::Find(world, "Aim").Get(), nullptr) << "inactive objects are not found";
    world.Destroy(aim.GetGameObject());
    Frames(1);
    EXPECT_EQ(kept.Get(), nullptr);
}

}  // namespace
}  // namespace halvorn
