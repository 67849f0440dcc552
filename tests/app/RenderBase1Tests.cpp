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
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiSpriteSheet.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr float FRAME = 1.0f / 60.0f;
// Long enough for the start-up scene to hand over to the base and the follow camera to settle.
constexpr int SETTLING_FRAMES = 120;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const RgbaImage& image, int x, int yUp) {
    const auto pixel =
        image.At(std::clamp(x, 0, image.Width - 1), std::clamp(image.Height - 1 - yUp, 0, image.Height - 1));
    return {pixel[0], pixel[1], pixel[2]};
}

// The pixels of a box (screen pixels, y up) that differ between two pictures by more than a little.
int ChangedPixels(const RgbaImage& a, const RgbaImage& b, Vector2 min, Vector2 max) {
    int changed = 0;
    for (int y = static_cast<int>(min.y); y <= static_cast<int>(max.y); ++y) {
        for (int x = static_cast<int>(min.x); x <= static_cast<int>(max.x); ++x) {
            const Rgb p = PixelAt(a, x, y);
            const Rgb q = PixelAt(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    }
    return changed;
}

// Base 1 as the window shows it: the game's own content started the way the game starts it, drawn
// offscreen at the phone's shape through the window's drawing, on a fresh save.
class RenderBase1 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Log::SetSilenced(true);
        Result<std::unique_ptr<RenderWindow>> opened =
            RenderWindow::Open({.Width = WIDTH, .Height = HEIGHT, .Offscreen = true, .Vsync = false});
        if (!opened) return Skip(opened.error());
        window = std::move(opened).value().release();
        const std::filesystem::path content = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets";
        Result<std::unique_ptr<Renderer>> renderer =
            Renderer::Create(WindowDrawModule::RendererSettingsFor(content));
        if (!renderer) return Skip(renderer.error());
        saveFolder = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("halvorn-render-base1-" + std::to_string(::getpid())));
        std::filesystem::remove_all(*saveFolder);
        session = new GameSession({.ContentFolder = content, .SaveDirectory = *saveFolder});
        World& world = session->GetWorld();
        drawing = &world.AddModule<WindowDrawModule>(world, *window, std::move(renderer).value(),
                                                     session->Settings(), content);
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
        session = nullptr;
        window = nullptr;
        saveFolder = nullptr;
        skipReason = nullptr;
        drawing = nullptr;
        Log::SetSilenced(false);
    }
    static void Skip(const std::string& reason) { skipReason = new std::string(reason); }

    void SetUp() override {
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
    Vector3 OnScreen(Vector3 point) { return Camera::Main(GetWorld()).Get()->WorldToScreenPoint(point); }
    Rgb PixelOf(const RgbaImage& image, Vector3 point) {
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
        GameObject& label = Object(areaName).GetTransform().Find("Square")->Find("Price")->GetGameObject();
        EXPECT_NE(label.GetComponent<Canvas>(), nullptr) << areaName << "'s price is on no canvas";
        return label;
    }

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
        EXPECT_GT(sand.r, sand.b + 30);
        EXPECT_GE(sand.r, sand.g);
        EXPECT_GT(sand.g, sand.b);
        EXPECT_GT(sand.r, 150);
    }
    // The south wall's face (#7D8FAE) between the camera and the player: a blue grey, darker than sand.
    const Vector3 wall = Object("Wall South").GetTransform().Position();
    const Rgb face = PixelOf(image, {player.x + 1.5f, 1.0f, wall.z - 0.31f});
    EXPECT_GT(face.b, face.r + 20);
    EXPECT_GT(face.b, face.g + 5);
    const Rgb sand = PixelOf(image, player + Vector3{2.5f, 0, 0});
    EXPECT_LT(face.r + face.g + face.b, sand.r + sand.g + sand.b);

    EXPECT_GT(drawing->Stats().DrawCalls, 0);
    EXPECT_EQ(GetWorld().GetInput().ScreenWidth(), WIDTH) << "the game's screen is the picture";
}

TEST_F(RenderBase1, ThePlayerStandsVisibleAtTheSpawnPoint) {
    const Vector3 spawn = Object("PlayerSpawnPoint").GetTransform().Position();
    const Vector3 player = Object("Player").GetTransform().Position();
    EXPECT_LT(Vector2(player.x - spawn.x, player.z - spawn.z).Length(), 0.5f);
    const Vector3 middle = OnScreen(player + Vector3{0, 1.0f, 0});
    EXPECT_GT(middle.x, 0.3f * WIDTH);
    EXPECT_LT(middle.x, 0.7f * WIDTH);
    EXPECT_GT(middle.y, 0.2f * HEIGHT);
    EXPECT_LT(middle.y, 0.8f * HEIGHT);

    const RgbaImage shown = Draw();
    GameObject& look = Object("Player").GetTransform().Find("Look")->GetGameObject();
    look.SetActive(false);
    const RgbaImage hidden = Draw();
    look.SetActive(true);
    // The figure covers its middle on screen; far from it nothing changes.
    const Vector3 feet = OnScreen(player);
    const Vector3 head = OnScreen(player + Vector3{0, 1.9f, 0});
    const int figure = ChangedPixels(shown, hidden, {middle.x - 12, feet.y}, {middle.x + 12, head.y});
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
    for (size_t i = 0; i + 3 < list.Vertices.size(); ++i) {
        if (!(list.Vertices[i].Uv == icon.TopLeft)) continue;
        UiRect quad{list.Vertices[i].Position, list.Vertices[i].Position};
        for (size_t k = i; k < i + 4; ++k) {
            const Vector2 corner = list.Vertices[k].Position;
            quad.Min = {std::min(quad.Min.x, corner.x), std::min(quad.Min.y, corner.y)};
            quad.Max = {std::max(quad.Max.x, corner.x), std::max(quad.Max.y, corner.y)};
        }
        box = quad;
    }
    ASSERT_TRUE(box.has_value()) << "no quad of the money sprite";
    EXPECT_LT(box->Max.x, 0.5f * WIDTH);
    EXPECT_GT(box->Min.y, 0.8f * HEIGHT);
    EXPECT_GT(box->Width(), 8.0f);

    hud.SetActive(false);
    const RgbaImage hidden = Draw();
    hud.SetActive(true);
    const int inside = ChangedPixels(shown, hidden, box->Min, box->Max);
    const float area = (box->Width() + 1) * (box->Height() + 1);
    EXPECT_GT(static_cast<float>(inside), 0.3f * area) << inside << " of " << area;
}

TEST_F(RenderBase1, APriceLabelShowsItsGlyphsOverItsArea) {
    // The camera goes over to the first area a new player can buy.
    GameObject& area = Object("Turret2Area");
    GameObject& price = PriceOf("Turret2Area");
    auto* follow = Object("Follow Camera").GetComponent<VirtualCamera>();
    ASSERT_NE(follow, nullptr);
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
    ASSERT_GT(centre.z, 0);
    const Vector2 half{60, 20};
    const Vector2 min = Vector2{centre.x, centre.y} - half;
    const Vector2 max = Vector2{centre.x, centre.y} + half;
    const int glyphs = ChangedPixels(shown, hidden, min, max);
    const int box = static_cast<int>((2 * half.x + 1) * (2 * half.y + 1));
    // Strokes of letters, not a filled block and not nothing.
    EXPECT_GT(glyphs, 40) << label->Text();
    EXPECT_LT(glyphs, box / 2) << label->Text();
    // Nothing of it outside the area's square.
    EXPECT_EQ(ChangedPixels(shown, hidden, min + Vector2{0, 120}, max + Vector2{0, 120}), 0);
}

TEST_F(RenderBase1, AFullPileShowsMaxOverThePlayer) {
    World& world = GetWorld();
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
        ASSERT_TRUE(pile->AddResource(item));
    }
    Frames(90);
    GameObject* max = world.FindObject("MAX");
    ASSERT_NE(max, nullptr) << "a full pile shows its marker";
    const RgbaImage shown = Draw();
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
            if (p.r > 200 && p.g < 120 && p.b < 120) ++red;
        }
    }
    EXPECT_GT(red, 30) << "in the marker's red";

    for (ResourceObject* item : pile->GetAllResourcesInStack()) item->Despawn();
    Frames(2);
    EXPECT_FALSE(max->ActiveSelf()) << "an emptied pile hides it";
}

}  // namespace
}  // namespace halvorn
