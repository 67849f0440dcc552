/*
 * Drives a simulated pointer over a small screen and checks who receives it: a widget or the
 * on-screen joystick. Press, DragTo and Release set the input state and then run a frame, in which
 * the press is handed out. The button's events raise two counters in the fixture, so a test reads
 * clicks, downs and the joystick's state after a gesture. Blockers, inactive panels and a slider
 * are added by the tests that need them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// A screen canvas at the reference resolution with a 200 x 100 button centred at (600, 300) and the
// player's joystick.
class UiPointer : public testing::WorldTest {
protected:
    // Members are initialised in the order they are declared: the canvas must come before the
    // button object it parents, and that object before its Button.
    GameObject& canvas = Make("HUD");
    GameObject& buttonObject = Make("Button", canvas);
    Button& button = buttonObject.AddComponent<Button>();
    OnScreenJoystick& joystick = Make("Joystick").AddComponent<OnScreenJoystick>();
    int clicks = 0;
    int downs = 0;

    UiPointer() {
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<UiEventSystem>();
        Place(buttonObject, {600, 300}, {200, 100});
        buttonObject.AddComponent<Image>();
        button.Clicked.Subscribe([this] { ++clicks; });
        button.PointerDown.Subscribe([this] { ++downs; });
        Frames(1);
    }

    // Both anchors sit on the parent's bottom-left corner, so the position counts from there. The
    // button therefore covers x 500 to 700 and y 250 to 350.
    static RectTransform& Place(GameObject& object, Vector2 center, Vector2 size) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = {0, 0};
        rect.AnchoredPosition = center;
        rect.SizeDelta = size;
        return rect;
    }

    void Press(Vector2 at) {
        // Position goes first, then the button, so the frame sees the press begin at this point.
        world.GetInput().SetPointerPosition(at);
        world.GetInput().SetPointerButton(0, true);
        Frames(1);
    }
    // The button state is left alone: after Press this is a drag, after Release a plain move.
    void DragTo(Vector2 at) {
        world.GetInput().SetPointerPosition(at);
        Frames(1);
    }
    void Release() {
        world.GetInput().SetPointerButton(0, false);
        Frames(1);
    }
};

TEST_F(UiPointer, AWidgetTakesThePressAndTheJoystickNeverSeesIt) {
    Press({650, 320});
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(clicks, 0);  // a button goes off when the finger lifts
    // Still inside the button, whose right edge is at 700 and top at 350, so lifting here counts
    // as a click.
    DragTo({680, 330});
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_EQ(joystick.Axes(), Vector2::Zero());
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(UiPointer, APressElsewhereMovesTheJoystick) {
    // Well above the button's top edge at 350, so no widget lies under this press.
    Press({600, 1200});
    DragTo({700, 1200});
    EXPECT_TRUE(joystick.IsDragging());
    EXPECT_GT(joystick.Horizontal(), 0.5f);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
}

TEST_F(UiPointer, LiftingOffTheButtonOrPressingADisabledOneDoesNotClick) {
    Press({600, 300});
    DragTo({600, 900});
    Release();
    EXPECT_EQ(clicks, 0);
    // The press did land on the button and was counted; sliding off cancels the click, not the
    // PointerDown already sent.
    EXPECT_EQ(downs, 1);

    button.Interactable = false;
    Press({600, 300});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(joystick.IsDragging());  // a disabled button still covers the screen under it
}

TEST_F(UiPointer, AFullScreenBlockerBlocksTouchesUntilItLetsThemThrough) {
    GameObject& blocker = Make("Blocker", canvas);
    blocker.AddComponent<RectTransform>().StretchToParent();
    Image& overlay = blocker.AddComponent<Image>();
    // Fully transparent, yet it still takes presses: blocking depends on RaycastTarget and not on
    // what can be seen.
    overlay.Tint = Color::Clear();
    Frames(1);

    Press({600, 300});
    Release();
    Press({600, 1200});
    EXPECT_EQ(clicks, 0);
    // Checked before the release, since a joystick that had taken the press would stop dragging
    // once the finger lifts.
    EXPECT_FALSE(joystick.IsDragging());
    Release();

    // Fades switch blocking off with the flag; a clear image without it lets presses through.
    overlay.RaycastTarget = false;
    Press({600, 300});
    Release();
    EXPECT_EQ(clicks, 1);
    Press({600, 1200});
    EXPECT_TRUE(joystick.IsDragging());
}

TEST_F(UiPointer, AButtonBehindAnInactivePanelIsReachable) {
    GameObject& panel = Make("Panel", canvas);
    panel.AddComponent<RectTransform>().StretchToParent();
    panel.AddComponent<Image>();
    // The panel was added after the button and covers the whole canvas, so while active it would
    // take the press.
    panel.SetActive(false);
    Press({600, 300});
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, ASliderFollowsTheDragWithinItsRange) {
    GameObject& sliderObject = Make("Volume", canvas);
    Place(sliderObject, {600, 1800}, {400, 60});  // x from 400 to 800
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.MaxValue = 10;
    slider.WholeNumbers = true;
    // Starts at a value outside the slider's range, so a missing event cannot pass for a real one.
    float heard = -1;
    slider.ValueChanged.Subscribe([&heard](float value) { heard = value; });
    Frames(1);

    Press({500, 1800});
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);  // 2.5 rounds to the whole number above
    DragTo({760, 1900});                    // off the slider, still held: it keeps following
    // (760 - 400) / 400 of the range 0 to 10 is 9. The y of 1900 lies above the slider and has no
    // effect.
    EXPECT_FLOAT_EQ(slider.Value(), 9.0f);
    // Far past the right end, where the plain formula would give 40; the value stops at MaxValue.
    DragTo({2000, 1800});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_FLOAT_EQ(heard, 10.0f);
    EXPECT_FALSE(joystick.IsDragging());
    Release();
    // After the release the slider must ignore the pointer: this x is its left end and would
    // otherwise set it to 0.
    DragTo({400, 1800});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

}  // namespace
}  // namespace halvorn
