/*
 * Runs the developer overlay against a real offscreen OpenGL ES context and judges it by pixels
 * read back, GL errors, draw calls and the events it consumes. SetUp builds the window and
 * context; each test then creates an overlay, attaches it to the world and pairs NewFrame with
 * Render. The overlay is a local of the test, so it is destroyed before TearDown deletes the
 * context it draws with. Machines without a suitable video driver skip the tests.
 */
#if HALVORN_DEV_FEATURES

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/devui/DevCommands.h"
#include "engine/devui/DevOverlay.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/devui/Lamp.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

// An OpenGL ES 3.0 context on SDL's offscreen driver (EGL on Mesa), as the phone would have.
class DevOverlayTest : public testing::WorldTest {
protected:
    TypeRegistry registry;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    void SetUp() override {
        // Has to come before SDL's video start, which reads the variable to choose its driver. The
        // final 1 overrides a value already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // which is why it checks both handles for null.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        // SDL applies these attributes when the window and context are created, so they must be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("devui", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
        if (window == nullptr) GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        if (context == nullptr) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << SDL_GetError();
        Lamp::RegisterIn(registry);
    }

    void TearDown() override {
        // Goes in reverse order of creation, the context before its window.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        WorldTest::TearDown();
    }

    // SDL_Event is a union whose members begin with the type. Zeroing it leaves key.repeat at 0,
    // which makes the event a fresh press.
    static SDL_Event Key(SDL_EventType type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        return event;
    }

    // Pixels that differ from the cleared black.
    static int DrawnPixels() {
        // Four bytes per pixel, 1920000 in all. A row is 3200 bytes, a multiple of GL's default
        // pack alignment of 4, so the rows have no padding between them.
        std::vector<unsigned char> pixels(static_cast<size_t>(WIDTH) * HEIGHT * 4);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int drawn = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            // Alpha is left out: the frame is cleared with alpha 1, so counting it would mark
            // every pixel as drawn.
            if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 0) ++drawn;
        }
        return drawn;
    }

    using Lamp = testing::Lamp;
};

TEST_F(DevOverlayTest, DrawsEveryPanelOverTheFrameWithoutAGlError) {
    GameObject& hall = Make("Hall");
    hall.AddComponent<Lamp>();
    Make("Porch", hall).SetActive(false);
    world.Save().SetInt("BASE_LEVEL", 2);
    {
        // This inner scope destroys the overlay while the context is still alive, so the last
        // glGetError also covers its shutdown.
        LogCapture quiet;
        std::unique_ptr<DevOverlay> overlay = DevOverlay::Create(window, context);
        ASSERT_NE(overlay, nullptr);
        overlay->Attach(world, registry);
        // The test does not add this module itself; it expects to find it once the overlay is
        // attached.
        DevCommands* commands = world.FindModule<DevCommands>();
        ASSERT_NE(commands, nullptr);
        bool immortal = false;
        commands->AddButton("Economy", "Grant money", [] {});
        commands->AddToggle(
            "Player", "Immortal", [&] { return immortal; }, [&](bool on) { immortal = on; });
        commands->AddSlider(
            "Player", "Speed", 0.0f, 25.0f, [] { return 5.0f; }, [](float) {});
        Log::Warning("a line for the log panel", "Hall");
        overlay->Inspect(hall);
        // The first number cycles through 1 to 5, so the recorded frames are not all alike.
        for (int frame = 0; frame < 30; ++frame) overlay->RecordFrame({1.0f + frame % 5, 2.0f, 40});

        overlay->SetVisible(true);
        glViewport(0, 0, WIDTH, HEIGHT);
        for (int frame = 0; frame < 2; ++frame) {  // windows take their size on the first frame
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            overlay->NewFrame();
            overlay->Render();
        }
        // GL keeps an error until it is read, so one call after both frames is enough. Reading it
        // also clears it for the check at the end.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_GT(overlay->DrawCalls(), 5);
        // A quarter of the 800 by 600 frame is 120000 pixels.
        EXPECT_GT(DrawnPixels(), WIDTH * HEIGHT / 4);  // five panels and a menu bar cover much of it
        EXPECT_FALSE(quiet.Contains("DevOverlay")) << "no complaint from the overlay itself";

        overlay->SetVisible(false);
        // The black clear colour from the loop still holds, so any other pixel would come from the
        // hidden overlay.
        glClear(GL_COLOR_BUFFER_BIT);
        overlay->NewFrame();
        overlay->Render();
        EXPECT_EQ(DrawnPixels(), 0);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));  // shut down cleanly too
}

TEST_F(DevOverlayTest, F1TogglesItAndIsNotPassedToTheGame) {
    std::unique_ptr<DevOverlay> overlay = DevOverlay::Create(window, context);
    ASSERT_NE(overlay, nullptr);
    overlay->Attach(world, registry);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FALSE(overlay->ProcessEvent(Key(SDL_KEYDOWN, SDLK_a)));  // hidden: everything goes to the game

    EXPECT_TRUE(overlay->ProcessEvent(Key(SDL_KEYDOWN, SDLK_F1)));
    // The release is consumed like the press, so the game does not see half a keystroke, and it
    // must not toggle the overlay back.
    EXPECT_TRUE(overlay->ProcessEvent(Key(SDL_KEYUP, SDLK_F1)));
    EXPECT_TRUE(overlay->IsVisible());
    // Runs one shown frame, so the next key is judged with the overlay in use and not merely
    // switched on.
    overlay->NewFrame();
    overlay->Render();
    // Shown, with no text field active, keys still reach the game.
    EXPECT_FALSE(overlay->ProcessEvent(Key(SDL_KEYDOWN, SDLK_a)));

    // SDL sets repeat on the key-down events it generates while a key is held. The overlay still
    // consumes this one but does not toggle.
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_F1);
    repeat.key.repeat = 1;
    EXPECT_TRUE(overlay->ProcessEvent(repeat));
    EXPECT_TRUE(overlay->IsVisible());  // holding the key does not flicker it
    // With repeat at 0 this is a new press, so it hides the overlay again.
    EXPECT_TRUE(overlay->ProcessEvent(Key(SDL_KEYDOWN, SDLK_F1)));
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace halvorn

#endif
