/*
 * Runs real frames to check two things that surround the player: a shield bubble that strikes
 * enemies touching it, and a follower that keeps a health bar at the player's place on the screen.
 * The shield test sets up walkers inside the bubble and reads the blows their dummies recorded.
 * The follower tests wire a camera, a player reference and a bar together, tick the world and read
 * where the bar was put. The bar's position comes out in screen pixels without a canvas and in
 * canvas units under one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/TransformRef.h"
#include "game/player/PlayerHealthBarFollower.h"
#include "game/player/PlayerShield.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/game/weapons/TargetDummy.h"

namespace halvorn {
namespace {

using testing::TargetDummy;

// The player's body with its shield bubble (radius 1.5) around it; what walks in is on the enemy layer
// or on another one.
class PlayerShieldTouch : public testing::PhysicsTest {
protected:
    static constexpr int ENEMY_LAYER = 9;
    static constexpr int SOLDIER_LAYER = 10;

    // Members are initialised from top to bottom. AddShield hangs the bubble under player, so
    // player has to stay above shield.
    GameObject& player = Box("Player", {0, 1, 0}, {0.8f, 1.8f, 0.8f});
    Rigidbody& body = Body(player, true);
    PlayerShield& shield = AddShield();

    TargetDummy& Walker(std::string name, Vector3 position, int layer, float maxHealth) {
        GameObject& walker = Box(std::move(name), position, {0.9f, 2, 0.9f});
        walker.SetLayer(layer);
        auto& health = walker.AddComponent<TargetDummy>();
        // The cast drops any fraction, so pass whole numbers such as the 400 and 150 used below.
        health.SetMaxToHealth(static_cast<int32_t>(maxHealth));
        return health;
    }

private:
    PlayerShield& AddShield() {
        GameObject& bubble = Make("Shield", player);
        bubble.AddComponent<SphereCollider>().SetRadius(1.5f);
        bubble.GetComponent<SphereCollider>()->SetTrigger(true);
        auto& added = bubble.AddComponent<PlayerShield>();
        // EnemyLayers is a bit mask, not a layer number: 1u << 9 is 512, while the soldier's layer
        // 10 has bit 1024 and so falls outside it.
        added.EnemyLayers = 1u << ENEMY_LAYER;
        return added;
    }
};

TEST_F(PlayerShieldTouch, AnEnemyTouchingItTakesItsWholeHealthAndTenMoreAndDies) {
    // Both walkers begin in contact: their centres are 1.2 from the player's, less than the
    // bubble's radius of 1.5. The enemy stands on the +x side, which is why the blow's direction
    // is expected to be (1, 0, 0).
    TargetDummy& enemy = Walker("Enemy", {1.2f, 1, 0}, ENEMY_LAYER, 400.0f);
    TargetDummy& soldier = Walker("Soldier", {-1.2f, 1, 0}, SOLDIER_LAYER, 150.0f);
    Frames(2);
    // The count is exact, so a second blow within the two frames fails the test just as a missing
    // one does. It is an ASSERT because Blows[0] is read next.
    ASSERT_EQ(enemy.Blows.size(), 1u);
    const auto& blow = enemy.Blows[0];
    EXPECT_FLOAT_EQ(blow.Damage, 410.0f);
    EXPECT_FLOAT_EQ(blow.Force, PlayerShield::FORCE);
    EXPECT_EQ(blow.Type, DamageType::None);
    EXPECT_TRUE(testing::Near(blow.Direction, {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(testing::Near(blow.HitPoint, {1.2f, PlayerShield::HIT_HEIGHT, 0}, 1e-4f))
        << "the enemy's own centre line at the hit height";
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(soldier.Blows.empty()) << "only enemies";
}

TEST(PlayerHealthBarFollower, HoldsTheBarOverTheHeadOfThePlayerWhereverItGoes) {
    World world;
    GameObject& eye = world.CreateObject("UiCamera");
    eye.GetTransform().SetPosition({0, 2, -10});
    Camera& camera = eye.AddComponent<Camera>();
    GameObject& player = world.CreateObject("Player");
    auto& playerRef = *world.Assets().Create<TransformRef>("player/Body");
    playerRef.SetValue(&player.GetTransform());
    GameObject& bar = world.CreateObject("HealthBar");
    auto& follower = world.CreateObject("Follower").AddComponent<PlayerHealthBarFollower>();
    follower.Player = &playerRef;
    follower.UiCamera = camera.Handle<Camera>();
    follower.HealthBar = Ref<Transform>(&bar.GetTransform(), bar.GetHandleId());

    world.Tick(0.02f);
    const Vector3 ahead = bar.GetTransform().LocalPosition();
    // The head room puts the point on the camera's axis: the middle of the screen.
    EXPECT_NEAR(ahead.x, static_cast<float>(world.GetInput().ScreenWidth()) * 0.5f, 1e-3f);
    EXPECT_NEAR(ahead.y, static_cast<float>(world.GetInput().ScreenHeight()) * 0.5f, 1e-3f);
    // Only x changes. The distance along the camera's view stays 10, so the bar has to move
    // sideways while its height on the screen stays the same.
    player.GetTransform().SetPosition({3, 0, 0});
    world.Tick(0.02f);
    EXPECT_GT(bar.GetTransform().LocalPosition().x, ahead.x) << "the bar moves right with the player";
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().y, ahead.y);
}

TEST(PlayerHealthBarFollower, ABarOnAScreenCanvasIsPlacedInTheCanvassUnits) {
    World world;
    GameObject& eye = world.CreateObject("UiCamera");
    eye.GetTransform().SetPosition({0, 2, -10});
    Camera& camera = eye.AddComponent<Camera>();
    GameObject& player = world.CreateObject("Player");
    auto& playerRef = *world.Assets().Create<TransformRef>("player/Body");
    playerRef.SetValue(&player.GetTransform());
    GameObject& canvasObject = world.CreateObject("Health Bar Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    // A screen 1000 pixels wide has its middle at pixel 500, which is 500 / 0.5 = 1000 canvas
    // units. This is why the expected position equals the whole screen size and not half of it.
    canvas.SetScaleFactor(0.5f);
    GameObject& bar = world.CreateObject("HealthBar", &canvasObject.GetTransform());
    auto& rect = bar.AddComponent<RectTransform>();
    // Here the follower sits on the canvas object and the bar is its child with a RectTransform,
    // so the result is read from AnchoredPosition instead of LocalPosition.
    auto& follower = canvasObject.AddComponent<PlayerHealthBarFollower>();
    follower.Player = &playerRef;
    follower.UiCamera = camera.Handle<Camera>();
    follower.HealthBar = Ref<Transform>(&bar.GetTransform(), bar.GetHandleId());

    world.Tick(0.02f);
    // The screen's middle, at half a pixel per canvas unit: twice the pixels.
    EXPECT_NEAR(rect.AnchoredPosition.x, static_cast<float>(world.GetInput().ScreenWidth()), 1e-2f);
    EXPECT_NEAR(rect.AnchoredPosition.y, static_cast<float>(world.GetInput().ScreenHeight()), 1e-2f);
}

}  // namespace
}  // namespace halvorn
