/*
 * Starts the game on its real content in an offscreen window, draws it and checks the pixels that
 * come out. RenderBase1 opens the window, the renderer and the session once per suite, and
 * RenderBase1Look adds helpers that move the player and raise game events. Many tests work by
 * difference: they draw, hide one object, draw again without a tick and count the changed pixels
 * in a box placed by projecting world points through the camera. The tests of a suite share one
 * world, so what one leaves changed the next one finds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/WindowDrawModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiSpriteSheet.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/GameEvent.h"
#include "game/player/PlayerHealth.h"

namespace halvorn {
namespace {

// The window is opened at this size and the limits on screen positions are shares of it, so the
// tests follow a change here; boxes given in plain pixels do not.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// A fixed step instead of measured time, so a count of frames is a length of game time: 90 frames
// are 1.5 seconds.
constexpr float FRAME = 1.0f / 60.0f;
// Long enough for the start-up scene to hand over to the base and the follow camera to settle.
constexpr int SETTLING_FRAMES = 120;

// Signed integers, so that the difference of two channels can go below zero without wrapping
// round.
struct Rgb {
    int r, g, b;
};

// Turns a screen position with y up into an image row counted from the top: in a picture 960 high,
// y 0 reads row 959 and y 959 reads row 0. Positions outside the picture read the nearest edge
// pixel.
Rgb PixelAt(const RgbaImage& image, int x, int yUp) {
    const auto pixel =
        image.At(std::clamp(x, 0, image.Width - 1), std::clamp(image.Height - 1 - yUp, 0, image.Height - 1));
    return {pixel[0], pixel[1], pixel[2]};
}

// The pixels of a box (screen pixels, y up) that differ between two pictures by more than a little.
int ChangedPixels(const RgbaImage& a, const RgbaImage& b, Vector2 min, Vector2 max) {
    int changed = 0;
    // The corners are cut to whole pixels and both ends count, so a box from 10.7 to 12.2 covers
    // 10, 11 and 12. Callers that compare with an area therefore add one to each side.
    for (int y = static_cast<int>(min.y); y <= static_cast<int>(max.y); ++y) {
        for (int x = static_cast<int>(min.x); x <= static_cast<int>(max.x); ++x) {
            const Rgb p = PixelAt(a, x, y);
            const Rgb q = PixelAt(b, x, y);
            // Adds up the differences of the three channels: 20 in each makes 60 and does not
            // count yet, 61 does.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    }
    return changed;
}

// Base 1 as the window shows it: the game's own content started the way the game starts it, drawn
// offscreen at the phone's shape through the window's drawing, on a fresh save.
class RenderBase1 : public ::testing::Test {
protected:
    // Runs once for RenderBase1 and again for RenderBase1Look, which inherits it, so each suite
    // gets a world of its own. If the window or the renderer cannot be made, it notes the reason
    // and stops, and SetUp then skips the tests.
    static void SetUpTestSuite() {
        Log::SetSilenced(true);
        Result<std::unique_ptr<RenderWindow>> opened =
            RenderWindow::Open({.Width = WIDTH, .Height = HEIGHT, .Offscreen = true, .Vsync = false});
        if (!opened) return Skip(opened.error());
        // Kept before the renderer is tried, so that TearDownTestSuite closes the window even if
        // that next step fails.
        window = std::move(opened).value().release();
        const std::filesystem::path content = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets";
        Result<std::unique_ptr<Renderer>> renderer =
            Renderer::Create(WindowDrawModule::RendererSettingsFor(content));
        if (!renderer) return Skip(renderer.error());
        saveFolder = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("halvorn-render-base1-" + std::to_string(::getpid())));
        // A folder left from an earlier run would load as a save; the process id in its name keeps
        // runs at the same time apart.
        std::filesystem::remove_all(*saveFolder);
        session = new GameSession({.ContentFolder = content, .SaveDirectory = *saveFolder});
        World& world = session->GetWorld();
        // The world keeps the module, and this pointer only borrows it, which is why the teardown
        // clears it without a delete.
        drawing = &world.AddModule<WindowDrawModule>(world, *window, std::move(renderer).value(),
                                                     session->Settings(), content);
        // Two seconds of play before the first test, with the same pair of calls per frame as in
        // Frames.
        for (int i = 0; i < SETTLING_FRAMES; ++i) {
            world.Tick(FRAME);
            session->AfterFrame();
        }
    }
    static void TearDownTestSuite() {
        delete session;  // the renderer goes with the world, before the window
        delete window;
        if (saveFolder) std::filesystem::remove_all(*saveFolder);
        delete saveFolder;
        delete skipReason;
        // The next suite runs the set-up again and must not find old pointers: a skipReason left
        // behind would skip its tests even if its window opened.
        session = nullptr;
        window = nullptr;
        saveFolder = nullptr;
        skipReason = nullptr;
        drawing = nullptr;
        Log::SetSilenced(false);
    }
    static void Skip(const std::string& reason) { skipReason = new std::string(reason); }

    void SetUp() override {
        // Without a session there is no world to test, so the test ends here as skipped and not as
        // failed.
        if (skipReason) GTEST_SKIP() << "no OpenGL ES 3.0 context offscreen: " << *skipReason;
    }

    World& GetWorld() { return session->GetWorld(); }
    GameObject& Object(const char* name) {
        GameObject* object = GetWorld().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // The world as it is now, drawn again without moving the game on.
    RgbaImage Draw() {
        // Nothing ticks here, so two pictures taken without Frames between them show the same
        // moment and differ only by what the test switched.
        drawing->Render();
        return window->ReadPixels();
    }
    // Frames of play: the game moves on and each frame is drawn as in the window.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            GetWorld().Tick(FRAME);
            session->AfterFrame();
        }
    }
    // Gives x and y in pixels, with y up as PixelAt expects. z is above 0 for a point in front of
    // the camera, and tests check it before they rely on x and y.
    Vector3 OnScreen(Vector3 point) { return Camera::Main(GetWorld()).Get()->WorldToScreenPoint(point); }
    Rgb PixelOf(const RgbaImage& image, Vector3 point) {
        // Projects with the camera as it is now, so the picture must have been drawn since the
        // camera last moved.
        const Vector3 screen = OnScreen(point);
        return PixelAt(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // The interface the base shows: the HUD template's instance.
    GameObject& Hud() {
        GameObject& hud = Object("HUD");
        EXPECT_NE(hud.GetComponent<Canvas>(), nullptr) << "the base shows no HUD";
        return hud;
    }
    // The price label of an area, on its canvas over the area.
    GameObject& PriceOf(const char* areaName) {
        // Goes down by name from the area through "Square" to "Price", so the content has to keep
        // this nesting.
        GameObject& label = Object(areaName).GetTransform().Find("Square")->Find("Price")->GetGameObject();
        EXPECT_NE(label.GetComponent<Canvas>(), nullptr) << areaName << "'s price is on no canvas";
        return label;
    }

    // Static because the suite's set-up runs before any test object exists. All but the drawing
    // are owned here and deleted in TearDownTestSuite.
    static inline RenderWindow* window = nullptr;
    static inline GameSession* session = nullptr;
    static inline WindowDrawModule* drawing = nullptr;
    static inline std::filesystem::path* saveFolder = nullptr;
    static inline std::string* skipReason = nullptr;
};

TEST_F(RenderBase1, TheGroundAndTheWallsShowInTheirColoursWhereTheyStand) {
    const RgbaImage image = Draw();
    ASSERT_EQ(image.Width, WIDTH);
    ASSERT_EQ(image.Height, HEIGHT);
    const Vector3 player = Object("Player").GetTransform().Position();
    // Sand ground (#EAD8B0) beside the player: red over green over blue, light.
    for (const Vector3 ground : {player + Vector3{2.5f, 0, 0}, player + Vector3{-2.5f, 0, 2}}) {
        SCOPED_TRACE(ground.x);
        const Rgb sand = PixelOf(image, ground);
        // The colour itself has 234 red and 176 blue, a gap of 58; asking for 30 leaves room for
        // light and shade.
        EXPECT_GT(sand.r, sand.b + 30);
        EXPECT_GE(sand.r, sand.g);
        EXPECT_GT(sand.g, sand.b);
        EXPECT_GT(sand.r, 150);
    }
    // The south wall's face (#7D8FAE) between the camera and the player: a blue grey, darker than sand.
    const Vector3 wall = Object("Wall South").GetTransform().Position();
    // A point 0.45 up the wall and 0.31 from its centre line towards the camera, to the side of
    // the player so that the figure does not cover it.
    const Rgb face = PixelOf(image, {player.x + 1.5f, 0.45f, wall.z - 0.31f});
    EXPECT_GT(face.b, face.r + 20);
    EXPECT_GT(face.b, face.g + 5);
    const Rgb sand = PixelOf(image, player + Vector3{2.5f, 0, 0});
    // Unlit, the wall's channels add up to 442 and the sand's to 626.
    EXPECT_LT(face.r + face.g + face.b, sand.r + sand.g + sand.b);

    EXPECT_GT(drawing->Stats().DrawCalls, 0);
    EXPECT_EQ(GetWorld().GetInput().ScreenWidth(), WIDTH) << "the game's screen is the picture";
}

TEST_F(RenderBase1, ThePlayerStandsVisibleAtTheSpawnPoint) {
    const Vector3 spawn = Object("PlayerSpawnPoint").GetTransform().Position();
    const Vector3 player = Object("Player").GetTransform().Position();
    // Measured on the ground plane: x and z count, a difference in height does not.
    EXPECT_LT(Vector2(player.x - spawn.x, player.z - spawn.z).Length(), 0.5f);
    const Vector3 middle = OnScreen(player + Vector3{0, 1.0f, 0});
    // The middle of the figure has to fall between 162 and 378 across and between 192 and 768 up.
    EXPECT_GT(middle.x, 0.3f * WIDTH);
    EXPECT_LT(middle.x, 0.7f * WIDTH);
    EXPECT_GT(middle.y, 0.2f * HEIGHT);
    EXPECT_LT(middle.y, 0.8f * HEIGHT);

    const RgbaImage shown = Draw();
    GameObject& look = Object("Player").GetTransform().Find("Look")->GetGameObject();
    // Hides only the child that carries the figure; the Player object itself stays active.
    look.SetActive(false);
    const RgbaImage hidden = Draw();
    look.SetActive(true);
    // The figure covers its middle on screen; far from it nothing changes.
    const Vector3 feet = OnScreen(player);
    const Vector3 head = OnScreen(player + Vector3{0, 1.9f, 0});
    const int figure = ChangedPixels(shown, hidden, {middle.x - 12, feet.y}, {middle.x + 12, head.y});
    // The strip reaches 12 pixels to each side of the middle column, which makes 25 columns.
    const int area = 25 * static_cast<int>(head.y - feet.y + 1);
    EXPECT_GT(figure, area / 2) << figure << " of " << area;
    const Vector3 far = OnScreen(player + Vector3{0, 0, 8});
    EXPECT_EQ(ChangedPixels(shown, hidden, {far.x - 10, far.y - 10}, {far.x + 10, far.y + 10}), 0);
}

TEST_F(RenderBase1, TheHudDrawsTheMoneyIconInTheTopLeftCorner) {
    GameObject& hud = Hud();
    const RgbaImage shown = Draw();
    // Where the icon is: the last quad of the draw list with the money sprite's corner (price labels
    // over the areas show the icon too, and the screen canvas is drawn after them).
    const UiSpriteSheet& sprites = drawing->Interface().Sprites();
    const UiUvRect icon = sprites.Uv(*sprites.Find("Money"));
    std::optional<UiRect> box;
    const UiDrawList& list = drawing->InterfaceList();
    // Steps vertex by vertex and looks for the one with the icon's top left texture corner; the
    // bound leaves room for the three vertices read after it.
    for (size_t i = 0; i + 3 < list.Vertices.size(); ++i) {
        if (!(list.Vertices[i].Uv == icon.TopLeft)) continue;
        // Starts as a single point and grows over the four vertices, so it does not matter in
        // which order the other corners follow.
        UiRect quad{list.Vertices[i].Position, list.Vertices[i].Position};
        for (size_t k = i; k < i + 4; ++k) {
            const Vector2 corner = list.Vertices[k].Position;
            quad.Min = {std::min(quad.Min.x, corner.x), std::min(quad.Min.y, corner.y)};
            quad.Max = {std::max(quad.Max.x, corner.x), std::max(quad.Max.y, corner.y)};
        }
        // Overwrites an earlier find, so the last quad in the list wins.
        box = quad;
    }
    ASSERT_TRUE(box.has_value()) << "no quad of the money sprite";
    // The icon must end left of 270 and, by the next check, begin above 768: the left half of the
    // top fifth.
    EXPECT_LT(box->Max.x, 0.5f * WIDTH);
    EXPECT_GT(box->Min.y, 0.8f * HEIGHT);
    EXPECT_GT(box->Width(), 8.0f);

    hud.SetActive(false);
    const RgbaImage hidden = Draw();
    hud.SetActive(true);
    const int inside = ChangedPixels(shown, hidden, box->Min, box->Max);
    const float area = (box->Width() + 1) * (box->Height() + 1);
    // Less than a third of the box is enough, since pixels that the icon leaves free or that
    // resemble the background do not count as changed.
    EXPECT_GT(static_cast<float>(inside), 0.3f * area) << inside << " of " << area;
}

TEST_F(RenderBase1, APriceLabelShowsItsGlyphsOverItsArea) {
    // The camera goes over to the first area a new player can buy.
    GameObject& area = Object("Turret2Area");
    GameObject& price = PriceOf("Turret2Area");
    auto* follow = Object("Follow Camera").GetComponent<VirtualCamera>();
    ASSERT_NE(follow, nullptr);
    // The camera stays on the area after this test; tests that need it on the player set Follow
    // back themselves.
    follow->Follow = area.Handle();
    Frames(90);
    const RichTextLabel* label = price.GetComponent<RichTextLabel>();
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->Text().empty()) << "the area writes what it costs";

    const RgbaImage shown = Draw();
    price.SetActive(false);
    const RgbaImage hidden = Draw();
    price.SetActive(true);
    const Vector3 centre = OnScreen(price.GetTransform().Position());
    // A point behind the camera would also project to some x and y, and the box would then mean
    // nothing.
    ASSERT_GT(centre.z, 0);
    const Vector2 half{60, 20};
    const Vector2 min = Vector2{centre.x, centre.y} - half;
    const Vector2 max = Vector2{centre.x, centre.y} + half;
    const int glyphs = ChangedPixels(shown, hidden, min, max);
    // 121 by 41 pixels make 4961, so the label may change at most 2479 of them and must change
    // more than 40.
    const int box = static_cast<int>((2 * half.x + 1) * (2 * half.y + 1));
    // Strokes of letters, not a filled block and not nothing.
    EXPECT_GT(glyphs, 40) << label->Text();
    EXPECT_LT(glyphs, box / 2) << label->Text();
    // Nothing of it outside the area's square.
    EXPECT_EQ(ChangedPixels(shown, hidden, min + Vector2{0, 120}, max + Vector2{0, 120}), 0);
}

// The picture as a new player sees it: framing, feedback and the world around the base. These tests
// move the player; each puts the camera back on it first.
class RenderBase1Look : public RenderBase1 {
protected:
    void SetUp() override {
        RenderBase1::SetUp();
        // The skip in the base class returns only from its own SetUp, so without this check the
        // lines below would reach for a session that does not exist.
        if (IsSkipped()) return;
        auto* follow = Object("Follow Camera").GetComponent<VirtualCamera>();
        ASSERT_NE(follow, nullptr);
        follow->Follow = Object("Player").Handle();
    }
    // Puts the player at a place and lets the camera settle there.
    void PlacePlayer(Vector3 at, int settleFrames = 90) {
        Object("Player").GetTransform().SetPosition(at);
        // Jumps the camera to the new place first; gliding there could take longer than the frames
        // that follow.
        Object("Follow Camera").GetComponent<VirtualCamera>()->SnapToTargets();
        Frames(settleFrames);
    }
    void Raise(const char* event) {
        GameEvent* raised = GetWorld().Assets().Find<GameEvent>(event);
        // A failed ASSERT leaves only this helper, not the test that called it, but it does keep
        // the null event from being raised.
        ASSERT_NE(raised, nullptr) << event;
        raised->Raise();
    }
    // Pixels of a box that change when an object is hidden.
    int PixelsOf(GameObject& object, Vector2 min, Vector2 max) {
        const RgbaImage shown = Draw();
        object.SetActive(false);
        const RgbaImage hidden = Draw();
        // Switches the object on whatever it was before, so only objects that are active should be
        // passed in.
        object.SetActive(true);
        return ChangedPixels(shown, hidden, min, max);
    }
    static bool OnScreenBox(Vector3 screen) {
        // The left and lower edges belong to the screen, the right and upper ones do not: x 539 is
        // inside and x 540 is outside.
        return screen.z > 0 && screen.x >= 0 && screen.x < WIDTH && screen.y >= 0 && screen.y < HEIGHT;
    }
};

TEST_F(RenderBase1Look, FromTheSpawnPointTheWholeCompoundWidthTheGateAndTheDeliveryShow) {
    const Vector3 spawn = Object("PlayerSpawnPoint").GetTransform().Position();
    PlacePlayer(spawn);
    const RgbaImage image = Draw();
    // Both side walls' tops at the player's depth, and the gate and the delivery square ahead.
    for (const Vector3 point :
         {Vector3{-16.0f, 1.1f, spawn.z}, Vector3{16.0f, 1.1f, spawn.z}, Vector3{0.0f, 0.0f, 14.0f},
          Object("MoneyDelivery").GetTransform().Position()}) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.z));
        // Being on screen is a matter of projection alone; that something is really drawn there is
        // checked for the walls below.
        EXPECT_TRUE(OnScreenBox(OnScreen(point)));
    }
    for (const char* wall : {"Wall West", "Wall East"}) {
        SCOPED_TRACE(wall);
        const Vector3 top = Object(wall).GetTransform().Position() + Vector3{0, 1.1f, spawn.z};
        const Rgb face = PixelOf(image, top);
        EXPECT_GT(face.b, face.r + 20) << "the wall's blue grey, not the ground";
    }
}

TEST_F(RenderBase1Look, ThePlayerShowsAboveTheWallBetweenItAndTheCamera) {
    GameObject& look = Object("Player").GetTransform().Find("Look")->GetGameObject();
    // The pixels of the figure's upper half (chest, arms and head) where it stands.
    const auto upperHalfAt = [&](Vector3 spot) {
        PlacePlayer(spot);
        const Vector3 waist = OnScreen(spot + Vector3{0, 0.95f, 0});
        // The box goes 6 pixels past the head at the top, so a slight sway of the figure is not
        // cut off.
        const Vector3 head = OnScreen(spot + Vector3{0, 1.9f, 0});
        return PixelsOf(look, {head.x - 12, waist.y}, {head.x + 12, head.y + 6});
    };
    const Vector3 wall = Object("Wall South").GetTransform().Position();
    // Six units from the wall gives the count for a figure in the open, and the same measurement
    // close to the wall is held against it.
    const int open = upperHalfAt({4.0f, 0.0f, wall.z + 6.0f});
    const int behindTheWall = upperHalfAt({4.0f, 0.0f, wall.z + 0.75f});
    ASSERT_GT(open, 40);
    // Pressed against the wall nearest the camera, nothing of its upper half is hidden.
    EXPECT_GT(behindTheWall, open * 4 / 5) << behindTheWall << " of " << open;
}

TEST_F(RenderBase1Look, OutInTheFieldTheCameraPullsBackAndNoPixelShowsTheSky) {
    PlacePlayer({0.0f, 0.0f, 40.0f});
    // Moving the player does not by itself tell the game that it went outside, so the test raises
    // the event, then gives the camera two seconds.
    Raise("events/PlayerLeftBase");
    Frames(120);
    const Vector3 player = Object("Player").GetTransform().Position();
    for (const Vector3 away :
         {Vector3{0, 0, 20}, Vector3{20, 0, 0}, Vector3{-20, 0, 0}, Vector3{0, 0, -20}}) {
        SCOPED_TRACE(std::to_string(away.x) + ", " + std::to_string(away.z));
        EXPECT_TRUE(OnScreenBox(OnScreen(player + away))) << "an enemy 20 m away is in sight";
    }
    const RgbaImage image = Draw();
    const RenderEnvironment defaults;
    // Channels from 0 to 1 become 0 to 255; adding one half before the cut rounds to the nearest,
    // so 0.5 gives 128.
    const Rgb sky{static_cast<int>(defaults.SkyColor.r * 255.0f + 0.5f),
                  static_cast<int>(defaults.SkyColor.g * 255.0f + 0.5f),
                  static_cast<int>(defaults.SkyColor.b * 255.0f + 0.5f)};
    int skyPixels = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Rgb p = PixelAt(image, x, y);
            // Allows a total difference of 6 over the three channels, so small rounding
            // differences still count as sky.
            if (std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) <= 6) ++skyPixels;
        }
    }
    EXPECT_EQ(skyPixels, 0);
    // Tells the game that the player is back, because the next test of the suite goes on in the
    // same world.
    Raise("events/PlayerEnteredBase");
}

TEST_F(RenderBase1Look, AHurtPlayerOutsideShowsItsHealthBarOverItsHead) {
    PlacePlayer({0.0f, 0.0f, 30.0f});
    Raise("events/PlayerLeftBase");
    auto* health = Object("Player").GetComponent<PlayerHealth>();
    ASSERT_NE(health, nullptr);
    const Vector3 player = Object("Player").GetTransform().Position();
    health->GiveDamage(30.0f, player + Vector3{0, 1, 0}, Vector3::Forward(), 0.0f, DamageType::None);
    // Half a second for the bar to appear after the damage.
    Frames(30);
    GameObject& bar = Object("Health Bar");
    ASSERT_TRUE(bar.ActiveInHierarchy());
    // Projected again after the frames, since player and camera may have moved meanwhile.
    const Vector3 head = OnScreen(Object("Player").GetTransform().Position() + Vector3{0, 2.0f, 0});
    const int shown = PixelsOf(bar, {head.x - 40, head.y}, {head.x + 40, head.y + 40});
    EXPECT_GT(shown, 400) << "a bar over the head";
    // The same bar measured over a box that ends 30 pixels below the first point must change
    // nothing at all.
    EXPECT_EQ(PixelsOf(bar, {head.x - 40, head.y - 60}, {head.x + 40, head.y - 30}), 0) << "not on the body";

    Raise("events/PlayerEnteredBase");
    // Undoes the damage, so that later tests meet a player with full health.
    health->SetMaxToHealth();
    Frames(5);
}

TEST_F(RenderBase1Look, EveryPricedAreaNamesWhatItOpensBesideItsPrice) {
    GameObject& area = Object("Turret2Area");
    // Four units in front of the area on the camera's side, so the label comes into view without
    // the player standing on it.
    PlacePlayer(area.GetTransform().Position() + Vector3{0, 0, -4});
    GameObject& price = PriceOf("Turret2Area");
    GameObject& opens = price.GetTransform().Find("Opens")->GetGameObject();
    const Vector3 centre = OnScreen(price.GetTransform().Position());
    ASSERT_TRUE(OnScreenBox(centre));
    const int name = PixelsOf(opens, {centre.x - 100, centre.y + 15}, {centre.x + 100, centre.y + 75});
    // The box holds 201 by 61 pixels, 12261 in all, so the plate has to change about an eighth of
    // them.
    EXPECT_GT(name, 1500) << "a plate with the name above the price";
    // Below the price nothing may change, which shows that the name sits above it only.
    EXPECT_EQ(PixelsOf(opens, {centre.x - 100, centre.y - 60}, {centre.x + 100, centre.y - 25}), 0);
}

TEST_F(RenderBase1Look, AShotShowsAFlashAtTheMuzzleOnItsFrame) {
    PlacePlayer({0.0f, 0.0f, 30.0f});
    Raise("events/PlayerLeftBase");
    const ObjectTemplate* zombie = GetWorld().Assets().Find<ObjectTemplate>("template:enemies/Zombie");
    ASSERT_NE(zombie, nullptr);
    const Vector3 player = Object("Player").GetTransform().Position();
    ASSERT_TRUE(GetWorld().Pool().Spawn(*zombie, player + Vector3{0, 0, 5}, Quaternion::Identity()));
    GameObject* flash = nullptr;
    // Waits up to four seconds of play and stops at the first frame on which a muzzle flash has
    // live particles, because a flash is soon over.
    for (int i = 0; i < 240 && flash == nullptr; ++i) {
        Frames(1);
        for (ParticleSystem* particles : GetWorld().FindObjectsOfType<ParticleSystem>()) {
            if (particles->GetGameObject().Name() == "Muzzle Flash" && !particles->Particles().empty())
                flash = &particles->GetGameObject();
        }
    }
    ASSERT_NE(flash, nullptr) << "the player never fired at a zombie 5 m ahead";
    const Vector3 muzzle = OnScreen(flash->GetTransform().Position());
    // No frame is played between finding the flash and this picture, or the particles could
    // already be gone.
    const RgbaImage image = Draw();

    const Rgb hot = PixelAt(image, static_cast<int>(muzzle.x), static_cast<int>(muzzle.y));
    // Red and green together reach 510 at most, so 400 asks for a strong yellow or white.
    EXPECT_GT(hot.r + hot.g, 400) << "a bright yellow flash at the muzzle";
    EXPECT_GT(PixelsOf(*flash, {muzzle.x - 8, muzzle.y - 8}, {muzzle.x + 8, muzzle.y + 8}), 20);
    Raise("events/PlayerEnteredBase");
}

TEST_F(RenderBase1Look, AnEnemyThatIsHitFlashesWhiteAndComesBackInItsColour) {
    PlacePlayer({0.0f, 0.0f, 30.0f});
    const ObjectTemplate* zombie = GetWorld().Assets().Find<ObjectTemplate>("template:enemies/Zombie");
    ASSERT_NE(zombie, nullptr);
    // Six units to the side of the player, so that the figure does not cover the zombie on screen.
    const Vector3 at{6.0f, 0.0f, 30.0f};
    Ref<GameObject> enemy = GetWorld().Pool().Spawn(*zombie, at, Quaternion::Identity());
    ASSERT_TRUE(enemy);
    Frames(2);
    auto* health = enemy->GetComponent<EnemyHealth>();
    ASSERT_NE(health, nullptr);
    const Vector3 body = enemy->GetTransform().Position() + Vector3{0, 0.6f, 0};
    const Rgb before = PixelOf(Draw(), body);
    EXPECT_GT(before.g, before.r + 20) << "a green zombie";
    // A single point of damage, to set off the flash without meaning to kill.
    health->GiveDamage(1.0f, body, Vector3::Forward(), 0.0f, DamageType::None);
    Frames(1);
    // The same world point as before the hit, so the two colours can be compared directly.
    const Rgb hit = PixelOf(Draw(), body);
    // A rise of 150 over three channels is 50 in each on average, well beyond a change of shading.
    EXPECT_GT(hit.r + hit.g + hit.b, before.r + before.g + before.b + 150) << "the hit flashes it bright";
    Frames(30);
    const Rgb after = PixelOf(Draw(), body);
    EXPECT_GT(after.g, after.r + 20) << "and it is green again";
    // Hands the zombie back, so that it does not wander into the tests after this one.
    GetWorld().Pool().Return(*enemy);
}

// Stands after the RenderBase1Look tests but belongs to the RenderBase1 suite, so it runs in that
// suite's world and not in theirs.
TEST_F(RenderBase1, AFullPileShowsMaxOverThePlayer) {
    World& world = GetWorld();
    // The price label test of this suite may have left the camera on its area.
    Object("Follow Camera").GetComponent<VirtualCamera>()->Follow = Object("Player").Handle();
    StackArea* pile = Object("MoneyPile").GetComponent<StackArea>();
    ASSERT_NE(pile, nullptr);
    const ObjectTemplate* note = world.Assets().Find<ObjectTemplate>("template:items/MoneyNote");
    ASSERT_NE(note, nullptr);
    while (!pile->IsFull()) {
        ResourceObject& item =
            *world.Pool()
                 .Spawn<ResourceObject>(*note, pile->GetTransform().Position(), Quaternion::Identity())
                 .Get();
        item.GetComponent<CollectibleResource>()->Collect();
        // Also ends the loop: a pile that refused a note while not full would otherwise keep it
        // going for good.
        ASSERT_TRUE(pile->AddResource(item));
    }
    Frames(90);
    GameObject* max = world.FindObject("MAX");
    ASSERT_NE(max, nullptr) << "a full pile shows its marker";
    const RgbaImage shown = Draw();
    // Hidden and shown by hand for the two pictures, with no tick in between in which the game
    // could change it.
    max->SetActive(false);
    const RgbaImage hidden = Draw();
    max->SetActive(true);

    const Vector3 at = OnScreen(max->GetTransform().Position());
    EXPECT_GT(max->GetTransform().Position().y, Object("Player").GetTransform().Position().y + 1.9f)
        << "the marker stands above the player's head";
    const Vector2 half{50, 22};
    const Vector2 min = Vector2{at.x, at.y} - half;
    const Vector2 max2 = Vector2{at.x, at.y} + half;
    const int letters = ChangedPixels(shown, hidden, min, max2);
    EXPECT_GT(letters, 60) << "the three letters are drawn";
    int red = 0;
    for (int y = static_cast<int>(min.y); y <= static_cast<int>(max2.y); ++y) {
        for (int x = static_cast<int>(min.x); x <= static_cast<int>(max2.x); ++x) {
            const Rgb p = PixelAt(shown, x, y);
            // Strong red with weak green and blue, so white or yellow pixels of the scene do not
            // count.
            if (p.r > 200 && p.g < 120 && p.b < 120) ++red;
        }
    }
    EXPECT_GT(red, 30) << "in the marker's red";

    // Empties the pile by taking its notes out of play; the two frames after it give the marker
    // time to react.
    for (ResourceObject* item : pile->GetAllResourcesInStack()) item->Despawn();
    Frames(2);
    EXPECT_FALSE(max->ActiveSelf()) << "an emptied pile hides it";
}

}  // namespace
}  // namespace halvorn
