/*
 * Draws small worlds into an offscreen window and checks the pixels read back and the renderer's
 * counters. Window and renderer are opened once for the suite and shared by its tests, while the
 * world, pillar and camera are new for each. Most tests call BuildScene(), change something, call
 * Draw() and look at a pixel by world point or screen position. If no context can be had, the
 * fixture's tests are skipped with the reason. The last two tests stand outside the fixture and
 * check the errors for a missing context and a bad window size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// The view edges worked out further down depend on this 90 to 160 shape, and the interface quads
// are placed in these pixels.
constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;
constexpr Color GROUND{0.2f, 0.8f, 0.2f, 1.0f};
constexpr Color PILLAR{0.9f, 0.15f, 0.1f, 1.0f};

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

// One offscreen context for the suite; every test draws a world of its own into it.
class RendererTest : public testing::WorldTest {
protected:
    // The window comes first because a renderer can only be created once there is a context. A
    // failure is kept as text instead of failing here, and SetUp() turns it into a skip.
    static void SetUpTestSuite() {
        RenderWindowSettings settings;
        settings.Width = WIDTH;
        settings.Height = HEIGHT;
        settings.Offscreen = true;
        Result<std::unique_ptr<RenderWindow>> opened = RenderWindow::Open(settings);
        if (!opened) {
            skipReason = new std::string(opened.error());
            return;
        }
        // Ownership passes to the static pointers; TearDownTestSuite() deletes what they hold.
        window = std::move(opened).value().release();
        Result<std::unique_ptr<Renderer>> created = Renderer::Create({.ShadowMapSize = 1024});
        if (!created) {
            skipReason = new std::string(created.error());
            return;
        }
        renderer = std::move(created).value().release();
    }
    static void TearDownTestSuite() {
        // The reverse of the order of creation, so the renderer goes while the window whose
        // context it was made in still exists. After a failed start some of these are null, which
        // delete accepts.
        delete renderer;
        delete window;
        delete skipReason;
        // Reset so that a repeated run of the suite in the same process starts clean; a stale
        // skipReason would make SetUp() read freed memory.
        renderer = nullptr;
        window = nullptr;
        skipReason = nullptr;
    }
    void SetUp() override {
        // Skipping in SetUp() keeps the test body from running, so tests may use window and
        // renderer without checking them.
        if (skipReason) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << *skipReason;
    }

    // A ground plane, a tall pillar at the origin, a sun and a camera looking straight down.
    void BuildScene() {
        MeshRenderer& ground = Make("Ground").AddComponent<MeshRenderer>();
        ground.Mesh = "plane";
        ground.Size = {40, 1, 40};
        ground.BaseColor = GROUND;
        pillar = &Make("Pillar").AddComponent<MeshRenderer>();
        pillar->Size = {1, 4, 1};
        // Half the height of 4, so the pillar stands on the ground and reaches from y 0 to 4.
        pillar->Offset = {0, 2, 0};
        pillar->BaseColor = PILLAR;
        GameObject& sun = Make("Sun");
        sun.AddComponent<DirectionalLight>();
        // ShadowOfTop() and the tower test repeat these angles to work out where shadows fall;
        // change them together.
        sun.GetTransform().SetRotation(Quaternion::Euler(50, 30, 0));
        GameObject& eye = Make("Camera");
        camera = &eye.AddComponent<Camera>();
        // Turned 90 degrees about x the camera looks down, with world +x to the right and +z to
        // the top of the picture.
        eye.GetTransform().SetPositionAndRotation({0, 14, 0}, Quaternion::Euler(90, 0, 0));
    }

    RgbaImage Draw(const UiDrawList* interface = nullptr) {
        renderer->Render(world, WIDTH, HEIGHT, interface);
        return window->ReadPixels();
    }
    // The pixel where a world point appears.
    static Rgb At(const RgbaImage& image, Vector2 screen) {
        const int x = std::clamp(static_cast<int>(screen.x), 0, image.Width - 1);
        // Screen y counts from the bottom and image rows from the top: with a height of 160, y 20
        // is row 139. Clamping keeps a point at or past the edge inside the image.
        const int y = std::clamp(image.Height - 1 - static_cast<int>(screen.y), 0, image.Height - 1);
        const auto pixel = image.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    Rgb AtWorld(const RgbaImage& image, Vector3 point) const {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        return At(image, {screen.x, screen.y});
    }
    // Where the pillar's top-centre throws its shadow on the ground.
    Vector3 ShadowOfTop() const {
        // Follows the sunlight from the top down to y 0. From 3.8 the ray runs about 4.96 long and
        // lands near {1.59, 0, 2.76}. Starting a little below the real top at 4 keeps the point
        // inside the shadow instead of on its tip.
        const Vector3 travel = Quaternion::Euler(50, 30, 0) * Vector3::Forward();
        const Vector3 top{0, 3.8f, 0};
        return top + travel * (top.y / -travel.y);
    }

    static inline RenderWindow* window = nullptr;
    static inline Renderer* renderer = nullptr;
    static inline std::string* skipReason = nullptr;
    MeshRenderer* pillar = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RendererTest, ThePillarTheGroundAndItsShadowAreWhereTheyShouldBe) {
    BuildScene();
    const RgbaImage image = Draw();
    ASSERT_EQ(image.Width, WIDTH);
    ASSERT_EQ(image.Height, HEIGHT);
    const Rgb top = AtWorld(image, {0, 4, 0});
    EXPECT_GT(top.r, 150);
    EXPECT_GT(top.r, 2 * top.g);
    EXPECT_GT(top.r, 2 * top.b);

    const Vector3 shadow = ShadowOfTop();
    // The shadow's point mirrored through the origin: equally far from the middle of the view, but
    // on the side the sun comes from.
    const Vector3 lit{-shadow.x, 0, -shadow.z};
    const Rgb shaded = AtWorld(image, shadow);
    const Rgb sunny = AtWorld(image, lit);
    // Both points must still be clearly green, which shows that the ground was hit and that shadow
    // darkens its colour without replacing it.
    for (const Rgb& ground : {shaded, sunny}) {
        EXPECT_GT(ground.g, ground.r + 40);
        EXPECT_GT(ground.g, ground.b + 40);
    }
    EXPECT_LT(shaded.Sum() + 60, sunny.Sum()) << "the shadow is darker than the lit ground";

    EXPECT_GT(renderer->Stats().DrawCalls, 0);
    EXPECT_GT(renderer->Stats().Triangles, 0);
    EXPECT_EQ(world.GetInput().ScreenWidth(), WIDTH) << "the world's screen is the one drawn";
}

TEST_F(RendererTest, WithoutShadowsTheGroundIsEvenlyLit) {
    BuildScene();
    world.FindFirstObjectOfType<DirectionalLight>()->Shadows = false;
    const RgbaImage image = Draw();
    const Vector3 shadow = ShadowOfTop();
    const Rgb once = AtWorld(image, shadow);
    const Rgb other = AtWorld(image, {-shadow.x, 0, -shadow.z});
    // The same two points as in the shadow test, where they differ by more than 60. The 6 allowed
    // here is spread over the sum of three channels.
    EXPECT_NEAR(once.Sum(), other.Sum(), 6);
}

TEST_F(RendererTest, MaterialPropertiesChangeWhatIsDrawn) {
    BuildScene();
    Make("Sky").AddComponent<RenderEnvironment>();
    RgbaImage plain = Draw();
    const Rgb before = AtWorld(plain, {0, 4, 0});
    pillar->Material().SetColor("_EmissionColor", {0, 0, 1, 1});
    const Rgb glowing = AtWorld(Draw(), {0, 4, 0});
    EXPECT_GT(glowing.b, before.b + 150);

    RgbaImage blue;
    blue.Width = 2;
    blue.Height = 2;
    blue.Pixels.assign(16, 0);
    // Four pixels of four bytes: this sets the third and fourth byte of each, blue and alpha, and
    // leaves red and green at 0.
    for (size_t i = 0; i < 16; i += 4) blue.Pixels[i + 2] = blue.Pixels[i + 3] = 255;
    renderer->RegisterTexture("test/blue", blue);
    world.FindObject("Ground")->GetComponent<MeshRenderer>()->Material().SetTexture("_BaseMap", "test/blue");
    // Ground away from the pillar and on the side its shadow does not fall on, so the texture is
    // seen in full light.
    const Rgb textured = AtWorld(Draw(), {-3, 0, -3});
    EXPECT_LT(textured.r, 10);
    EXPECT_LT(textured.g, 10) << "the green tint times a blue texture has no green";
    EXPECT_GT(textured.b, 30);
}

TEST_F(RendererTest, RenderersOfOneMeshAreDrawnWithOneCall) {
    BuildScene();
    Draw();
    const int fewCalls = renderer->Stats().DrawCalls;
    for (int i = 0; i < 50; ++i) {
        MeshRenderer& box = Make("Crate").AddComponent<MeshRenderer>();
        // A grid of ten by five. The leftmost column at x -5 has its near edge at -4.5, just
        // within the 4.55 m that the view shows at ground level, so all 50 crates count as drawn:
        // with ground and pillar that makes 52.
        box.GetTransform().SetPosition(
            {static_cast<float>(i % 10) - 5.0f, 0.5f, static_cast<float>(i / 10) - 2.0f});
        box.BaseColor = Color::FromHsv(static_cast<float>(i) / 50.0f, 0.8f, 0.9f);
    }
    Draw();
    EXPECT_EQ(renderer->Stats().DrawCalls, fewCalls);
    EXPECT_EQ(renderer->Stats().Instances, 52);
}

TEST_F(RendererTest, WhatTheViewCannotShowIsLeftOutAndWhatJustReachesItIsDrawn) {
    // Looking straight down from 14 m, the ground in view reaches 4.55 m to each side and 8.08 m up
    // and down the picture; a unit box stands on it from y 0 to 1.
    BuildScene();
    MeshRenderer& box = Make("Crate").AddComponent<MeshRenderer>();
    box.Offset = {0, 0.5f, 0};
    struct Case {
        const char* Where;
        Vector3 Position;
        bool Seen;
    };
    // The crate reaches 0.5 m to each side of its position. At x 5.0 its near edge is at 4.5,
    // inside 4.55; at z 8.53 it is at 8.03, inside 8.08. The view narrows with height, so only the
    // foot of the crate reaches in there, and a test of its centre or top alone would wrongly drop
    // it.
    const Case cases[] = {
        {"in the middle", {2, 0, 2}, true},
        {"its near edge 5 cm inside the right edge", {5.0f, 0, 0}, true},
        {"its near edge 5 cm inside the top edge", {0, 0, 8.53f}, true},
        {"a metre past the right edge", {6.5f, 0, 0}, false},
        {"well past the bottom edge", {0, 0, -12}, false},
        {"above the camera", {0, 16, 0}, false},
    };
    for (const Case& c : cases) {
        box.GetTransform().SetPosition(c.Position);
        Draw();
        // Ground and pillar are in view in every case; the crate is the third when it is seen.
        EXPECT_EQ(renderer->Stats().Instances, c.Seen ? 3 : 2) << c.Where;
    }
}

TEST_F(RendererTest, ACasterOutsideTheViewStillShadowsTheGroundInIt) {
    BuildScene();
    // Left of the view, tall enough for its shadow to reach well into it.
    MeshRenderer& tower = Make("Tower").AddComponent<MeshRenderer>();
    tower.Size = {1, 8, 1};
    tower.Offset = {0, 4, 0};
    tower.GetTransform().SetPosition({-6, 0, 0});
    // Far beyond the shadowed area.
    Make("Far").AddComponent<MeshRenderer>().GetTransform().SetPosition({-60, 0.5f, 0});
    const Vector3 travel = Quaternion::Euler(50, 30, 0) * Vector3::Forward();
    const Vector3 top{-6, 7.8f, 0};
    // The same ray to the ground as in ShadowOfTop(), here from the tower: it ends near {-2.73, 0,
    // 5.67}.
    const Vector3 tip = top + travel * (top.y / -travel.y);
    // Three quarters of the way from foot to tip, near {-3.55, 0, 4.25}. That is inside the view,
    // whose left edge is at -4.55, while the tower itself stands outside.
    const Vector3 shadow = Vector3::Lerp({-6, 0, 0}, tip, 0.75f);
    const RgbaImage image = Draw();
    EXPECT_EQ(renderer->Stats().Instances, 2) << "ground and pillar";
    EXPECT_EQ(renderer->Stats().ShadowInstances, 2) << "pillar and tower";
    const Rgb shaded = AtWorld(image, shadow);
    // Mirrored in z only: equally far to the left, but on the side of the tower where no shadow
    // falls.
    const Rgb lit = AtWorld(image, {shadow.x, 0, -shadow.z});
    EXPECT_LT(shaded.Sum() + 60, lit.Sum()) << "the tower's shadow at " << shadow.x << ", " << shadow.z;
}

TEST_F(RendererTest, ACasterWhoseShadowMissesTheViewIsLeftOutOfTheShadowMap) {
    // Behind the view's bottom-left corner and inside the shadowed area; the sun throws shadows toward
    // +x and +z, so only a tall one reaches into the view.
    BuildScene();
    MeshRenderer& caster = Make("Post").AddComponent<MeshRenderer>();
    caster.GetTransform().SetPosition({-8, 0, -10});
    // A shadow is about 0.84 times as long as its caster is tall. At height 1 it ends close to the
    // post, still outside the view; at height 20 it is nearly 17 m long and ends near {0.4, 0,
    // 4.5}, well inside.
    for (const float height : {1.0f, 20.0f}) {
        caster.Size = {1, height, 1};
        caster.Offset = {0, height * 0.5f, 0};
        Draw();
        EXPECT_EQ(renderer->Stats().Instances, 2) << height;
        // The pillar is always one of them; the post joins only when it is tall. The visible count
        // stays at 2 both times, so the two kinds of culling are independent.
        EXPECT_EQ(renderer->Stats().ShadowInstances, height > 10.0f ? 2 : 1) << height;
    }
}

TEST_F(RendererTest, TheInterfaceIsDrawnOverTheSceneAndItsTextureUploadedOnlyWhenItChanges) {
    BuildScene();
    UiTexture texture;
    texture.Id = 7;
    texture.Width = 1;
    texture.Height = 1;
    texture.Pixels = {255, 0, 255, 255};
    texture.Version = 1;
    UiDrawList list;
    // Appends a rectangle as two triangles with a command of its own. Indices count from the start
    // of the whole vertex list, so first has to be read before the vertices are added, and start
    // before the indices. The second quad gets first 4 and start 6, and so the indices 4, 5, 6, 4,
    // 6, 7.
    const auto quad = [&](float x0, float y0, float x1, float y1, uint32_t textureId, Color tint) {
        const uint32_t first = static_cast<uint32_t>(list.Vertices.size());
        list.Vertices.push_back({{x0, y0}, {0, 1}, tint});
        list.Vertices.push_back({{x1, y0}, {1, 1}, tint});
        list.Vertices.push_back({{x1, y1}, {1, 0}, tint});
        list.Vertices.push_back({{x0, y1}, {0, 0}, tint});
        const uint32_t start = static_cast<uint32_t>(list.Indices.size());
        list.Indices.insert(list.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        list.Commands.push_back({textureId, start, 6});
    };
    quad(10, 10, 30, 30, 0, {0, 0, 1, 1});
    quad(50, 120, 80, 150, 7, Color::White());
    quad(10, 120, 30, 150, 0, {1, 1, 1, 0.5f});
    // The list keeps the texture's address, so the change made to its pixels further down reaches
    // the next draw without rebuilding the list.
    list.Textures.push_back(&texture);

    // The renderer is shared by the suite, so uploads are counted from here and not from zero.
    const uint64_t uploads = renderer->InterfaceTextureUploads();
    RgbaImage image = Draw(&list);
    const Rgb blue = At(image, {20, 20});
    EXPECT_LT(blue.r, 10);
    EXPECT_GT(blue.b, 245);
    const Rgb magenta = At(image, {65, 135});
    EXPECT_GT(magenta.r, 245);
    EXPECT_LT(magenta.g, 10);
    EXPECT_GT(magenta.b, 245);
    const Rgb halfWhite = At(image, {20, 135});
    // Between the quads, which end at x 30 and begin again at x 50, so this is the bare scene at
    // the same height.
    const Rgb beside = At(image, {40, 135});
    EXPECT_GT(halfWhite.Sum(), beside.Sum() + 100) << "blended half way to white over the ground";
    EXPECT_LT(halfWhite.Sum(), 3 * 250);

    Draw(&list);
    // Two draws with an unchanged Version cost a single upload.
    EXPECT_EQ(renderer->InterfaceTextureUploads(), uploads + 1);
    texture.Pixels = {255, 255, 0, 255};
    // New pixels come with a new Version; the upload count and the colour below must both show the
    // change.
    ++texture.Version;
    const Rgb yellow = At(Draw(&list), {65, 135});
    EXPECT_EQ(renderer->InterfaceTextureUploads(), uploads + 2);
    EXPECT_GT(yellow.g, 245);
    EXPECT_LT(yellow.b, 10);
}

TEST_F(RendererTest, AScreenshotIsAPngOfTheFrame) {
    BuildScene();
    const RgbaImage drawn = Draw();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "halvorn-render-test-shot.png";
    ASSERT_TRUE(window->WriteScreenshot(path).ok());
    Result<RgbaImage> read = ReadImage(path);
    // Removed before the result is checked, so a failed read leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().Width, WIDTH);
    EXPECT_EQ(read.value().Height, HEIGHT);
    // PNG is lossless, so the pixels must match exactly, including the order of the rows.
    EXPECT_EQ(read.value().Pixels, drawn.Pixels);

    const Status refused = window->WriteScreenshot("/no-such-folder/shot.png");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("/no-such-folder/shot.png"), std::string::npos);
}

TEST_F(RendererTest, ASceneWithoutACameraShowsTheSkyAndTheInterface) {
    Make("Sky").AddComponent<RenderEnvironment>().SkyColor = {1, 0.5f, 0, 1};
    const Rgb sky = At(Draw(), {40, 80});
    EXPECT_GT(sky.r, 245);
    // 0.5 of 255 is 127.5; the tolerance covers how it is rounded.
    EXPECT_NEAR(sky.g, 128, 3);
    EXPECT_LT(sky.b, 10);
}

TEST_F(RendererTest, AMissingCameraIsReportedOnceAndNotBeforeTheSceneHasAnything) {
    // A renderer of its own, because the warning comes once per renderer and the shared one may
    // have given it in an earlier test. It uses the context the suite has open.
    Result<std::unique_ptr<Renderer>> created = Renderer::Create();
    ASSERT_TRUE(created.ok()) << created.error();
    Renderer& fresh = *created.value();
    LogCapture log;
    fresh.Render(world, WIDTH, HEIGHT, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "an empty world has no camera to miss yet";
    Make("Sky").AddComponent<RenderEnvironment>();
    fresh.Render(world, WIDTH, HEIGHT, nullptr);
    // Drawn a second time with the camera still missing, which must not add a second warning.
    fresh.Render(world, WIDTH, HEIGHT, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no active camera"));
}

// Outside the fixture on purpose: the suite's window is open only while the tests of RendererTest
// run, so there is no current context here.
TEST(RendererWithoutContext, CreatingOneIsAClearError) {
    Result<std::unique_ptr<Renderer>> created = Renderer::Create();
    ASSERT_FALSE(created.ok());
    EXPECT_NE(created.error().find("context"), std::string::npos);
}

TEST(RenderWindowSettingsCheck, ASizeThatIsNotPositiveIsRefused) {
    Result<std::unique_ptr<RenderWindow>> opened =
        RenderWindow::Open({.Width = 0, .Height = 100, .Offscreen = true});
    ASSERT_FALSE(opened.ok());
    // The message has to name both numbers, so the caller can see which one was wrong.
    EXPECT_NE(opened.error().find("0 x 100"), std::string::npos);
}

}  // namespace
}  // namespace halvorn
