#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiRenderer.h"

namespace halvorn {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Which pixels a text leaves on the picture: those that differ from the picture without it.
using InkMask = std::vector<bool>;

int Count(const InkMask& mask) {
    int count = 0;
    for (bool ink : mask) count += ink ? 1 : 0;
    return count;
}

// The most separate runs of ink along any one row or column: a stroked character crosses a line
// three times or more somewhere, a missing-glyph box only at its two sides.
int MostRunsAcross(const InkMask& mask) {
    auto ink = [&](int x, int y) { return static_cast<bool>(mask[static_cast<size_t>(y * WIDTH + x)]); };
    int most = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        int runs = 0;
        for (int x = 0; x < WIDTH; ++x) runs += ink(x, y) && (x == 0 || !ink(x - 1, y)) ? 1 : 0;
        most = std::max(most, runs);
    }
    for (int x = 0; x < WIDTH; ++x) {
        int runs = 0;
        for (int y = 0; y < HEIGHT; ++y) runs += ink(x, y) && (y == 0 || !ink(x, y - 1)) ? 1 : 0;
        most = std::max(most, runs);
    }
    return most;
}

// The game's price text in its own font, drawn by the interface renderer through the scene renderer
// into an offscreen picture, one character at a time.
class RenderCjkText : public ::testing::Test {
protected:
    void SetUp() override {
        Result<std::unique_ptr<RenderWindow>> opened =
            RenderWindow::Open({.Width = WIDTH, .Height = HEIGHT, .Offscreen = true, .Vsync = false});
        if (!opened) GTEST_SKIP() << "no OpenGL ES 3.0 context offscreen: " << opened.error();
        window = std::move(opened).value();
        Result<std::unique_ptr<Renderer>> created = Renderer::Create();
        if (!created) GTEST_SKIP() << "no renderer: " << created.error();
        renderer = std::move(created).value();

        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& text = world.CreateObject("Price", &canvas.GetTransform());
        text.AddComponent<RectTransform>().SizeDelta = {1200, 800};
        label = &text.AddComponent<RichTextLabel>();
        label->FontSize = 500;
        world.GetInput().SetScreenSize(WIDTH, HEIGHT);
        world.Tick(1.0f / 60.0f);
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    RgbaImage Draw(const std::string& text) {
        label->SetText(text);
        interface.Build(world, {WIDTH, HEIGHT}, list);
        renderer->Render(world, WIDTH, HEIGHT, &list);
        return window->ReadPixels();
    }
    InkMask InkOf(const std::string& text) {
        const RgbaImage blank = Draw("");
        const RgbaImage drawn = Draw(text);
        InkMask mask(static_cast<size_t>(WIDTH * HEIGHT));
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const auto a = blank.At(x, y);
                const auto b = drawn.At(x, y);
                mask[static_cast<size_t>(y * WIDTH + x)] =
                    std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90;
            }
        }
        return mask;
    }

    World world;
    UiRenderer interface {
        { .ContentFolder = (std::filesystem::path(HALVORN_SOURCE_DIR) / "assets").string() }
    };
    UiDrawList list;
    std::unique_ptr<RenderWindow> window;
    std::unique_ptr<Renderer> renderer;
    RichTextLabel* label = nullptr;
};

TEST_F(RenderCjkText, TheFreePriceShowsTwoDifferentStrokedCharactersNotBoxes) {
    const InkMask first = InkOf("免");
    const InkMask second = InkOf("费");
    for (const InkMask* mask : {&first, &second}) {
        EXPECT_GT(Count(*mask), 1500) << "a character 500 units high leaves ink";
        EXPECT_GE(MostRunsAcross(*mask), 3) << "strokes, not the two sides of a box";
    }
    int either = 0;
    int differ = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        either += (first[i] || second[i]) ? 1 : 0;
        differ += (first[i] != second[i]) ? 1 : 0;
    }
    EXPECT_GT(differ, either / 3) << "two characters, not one placeholder twice";

    // Both together, as the price reads, draw both.
    const int together = Count(InkOf("免费"));
    EXPECT_GT(together, std::max(Count(first), Count(second)));
}

}  // namespace
}  // namespace halvorn
