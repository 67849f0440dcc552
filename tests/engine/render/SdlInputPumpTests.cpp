/*
 * Feeds hand-built SDL events through the pump into an Input and checks what a game would then
 * read. Each event goes through Send to the pump's Handle; the tests of keys, pointer, fingers and
 * pad call input.Sample() before they read the getters. Focus, quit and resize are read from the
 * PumpResult that Send hands back. No window or device takes part, so a test must fill in each
 * event field its case depends on.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputPump.h"

namespace halvorn {
namespace {

// Events made by hand, as SDL would deliver them; no window is needed for these.
class SdlInputPumpTest : public ::testing::Test {
protected:
    // Expected positions rest on this size: a y of 200 from the top becomes 800 - 200 = 600 from
    // the bottom.
    SdlInputPumpTest() { input.SetScreenSize(400, 800); }

    // Each call starts from a fresh PumpResult, so a flag seen in a test comes from that one event
    // and not an earlier one.
    PumpResult Send(SDL_Event event) {
        PumpResult result;
        pump.Handle(event, result);
        return result;
    }
    // Only the scancode is filled in and the layout-dependent keysym.sym stays zero, so the key
    // can be told by its place alone.
    static SDL_Event Key(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        return event;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        return event;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    // Must stay declared before the pump, whose initializer uses it: members are built in the
    // order of declaration.
    Input input;
    SdlInputPump pump{input};
};

TEST_F(SdlInputPumpTest, KeysArriveByTheirPlaceOnTheKeyboard) {
    const std::pair<SDL_Scancode, KeyCode> keys[] = {
        {SDL_SCANCODE_W, KeyCode::W},        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_0, KeyCode::Alpha0},   {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_F12, KeyCode::F12},    {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_UP, KeyCode::UpArrow}, {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    };
    for (const auto& [code, key] : keys) {
        Send(Key(SDL_KEYDOWN, code));
        // Press and release each get a sample of their own, so that both edges can be seen.
        input.Sample();
        EXPECT_TRUE(input.GetKeyDown(key)) << ToString(key);
        Send(Key(SDL_KEYUP, code));
        input.Sample();
        EXPECT_TRUE(input.GetKeyUp(key)) << ToString(key);
    }
}

TEST_F(SdlInputPumpTest, ThePointerCountsFromTheBottomAndMadeUpTouchMiceAreDropped) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    input.Sample();
    EXPECT_TRUE(input.GetPointerButtonDown(0));
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 600}));
    // The coordinates differ as well as the button state: let through, this event would move the
    // pointer to (300, 100).
    Send(Mouse(SDL_MOUSEBUTTONUP, 300, 700, SDL_TOUCH_MOUSEID));
    input.Sample();
    EXPECT_TRUE(input.GetPointerButton(0)) << "the release made up from a touch is not the mouse's";
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 600}));
}

TEST_F(SdlInputPumpTest, FingersAreScaledToTheScreen) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window from its top left: 0.25 * 400 = 100
    // across, and (1 - 0.25) * 800 = 600 up.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    Send(finger);
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Position, (Vector2{100, 600}));
    EXPECT_TRUE(input.GetPointerButtonDown(0)) << "the first finger is the primary pointer";
    // The event is reused so that the release carries the same finger id, 3, as the press.
    finger.type = SDL_FINGERUP;
    Send(finger);
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
}

TEST_F(SdlInputPumpTest, LosingFocusLetsGoOfEverythingAndIsReported) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.Sample();
    ASSERT_TRUE(input.GetKey(KeyCode::D));
    // No key-up or button-up is sent, so the releases checked below can only come from the loss of
    // focus.
    const PumpResult lost = Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(lost.Focused.has_value());
    EXPECT_FALSE(*lost.Focused);
    input.Sample();
    EXPECT_FALSE(input.GetKey(KeyCode::D));
    EXPECT_FALSE(input.GetPointerButton(0));
    const PumpResult gained = Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(gained.Focused, std::optional<bool>(true));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Send(quit).QuitRequested);
    EXPECT_FALSE(Send(Window(SDL_WINDOWEVENT_MOVED)).Focused.has_value());
}

TEST_F(SdlInputPumpTest, PadSticksReadForwardAsUpAndButtonsPassThrough) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y grows downward, so full forward is negative here. The tolerance below accepts
    // a division by 32768 too, which gives about 0.99997.
    axis.caxis.value = -32767;
    Send(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    Send(button);
    input.Sample();
    EXPECT_NEAR(input.GetGamepadStick(GamepadStick::Left).y, 1.0f, 1e-4f);
    EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::Start));
}

TEST_F(SdlInputPumpTest, AResizeWithoutAWindowTakesTheEventSize) {
    // The window ID stays 0 and no window exists, which leaves data1 and data2 as the source of
    // the size.
    SDL_Event resized = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    resized.window.data1 = 720;
    resized.window.data2 = 1280;
    EXPECT_TRUE(Send(resized).Resized);
    EXPECT_EQ(input.ScreenWidth(), 720);
    EXPECT_EQ(input.ScreenHeight(), 1280);
}

}  // namespace
}  // namespace halvorn
