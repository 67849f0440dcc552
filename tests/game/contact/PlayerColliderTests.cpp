/*
 * Checks how contact with the player reaches the things it touches: through ICollidable, through a
 * trigger's event, and through an obstacle that reacts once. The fixture parks a kinematic player
 * far from everything, and Visit moves it onto a spot and back again, so that successive visits
 * are separate entries. Small counting components and the object pool then show how often
 * something reacted.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/contact/ICollidable.h"
#include "game/contact/PlayerCollider.h"
#include "game/framework/GameEvent.h"
#include "game/player/carrying/BasicObstacle.h"
#include "game/player/carrying/PlayerColliderTrigger.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {
namespace {

class TouchCounter : public Component, public ICollidable {
public:
    int Touches = 0;
    void OnCollide() override { ++Touches; }
};

// Does not implement ICollidable, so its count can rise only through the event it is subscribed
// to.
class Knock : public Component {
public:
    int Knocks = 0;
    void Count() { ++Knocks; }
};

class PlayerColliderTest : public WorldTest {
protected:
    // Things are 2 m boxes placed at x = 0, so they reach no further than x = -1 and the parked
    // player is well clear of them.
    static constexpr Vector3 AWAY{-20, 0, 0};

    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    // Declared after physics because MakePlayer adds a collider and a body, which need the module
    // in the world.
    GameObject& player = MakePlayer();

    GameObject& MakePlayer() {
        GameObject& made = Make("Player");
        made.GetTransform().SetPosition(AWAY);
        made.AddComponent<BoxCollider>();
        // There is no floor here; a dynamic body would fall from its parking place.
        made.AddComponent<Rigidbody>().SetKinematic(true);
        made.AddComponent<PlayerCollider>();
        return made;
    }
    GameObject& Thing(const std::string& name, Vector3 at, bool trigger) {
        GameObject& thing = Make(name);
        thing.GetTransform().SetPosition(at);
        auto& box = thing.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(trigger);
        return thing;
    }
    // The frames after each move let physics notice the entry and then the exit. Without the way
    // back, a second visit to the same spot would not be a new entry.
    void Visit(Vector3 at) {
        player.GetTransform().SetPosition(at);
        Frames(2);
        player.GetTransform().SetPosition(AWAY);
        Frames(2);
    }
};

TEST_F(PlayerColliderTest, TellsWhatThePlayerEntersOrBumpsIntoAndNothingElse) {
    auto& pickUp = Thing("PickUp", {0, 0, 0}, true).AddComponent<TouchCounter>();
    auto& crate = Thing("Crate", {0, -3, 10}, false).AddComponent<TouchCounter>();
    // A trigger with nothing to notify: entering it must pass quietly and leave the other counters
    // alone.
    Thing("Grass", {0, 0, 20}, true);

    Visit({0, 0, 0});
    EXPECT_EQ(pickUp.Touches, 1);
    Visit({0, 0, 20});

    // A falling player lands on the crate: a solid contact.
    player.GetTransform().SetPosition({0, 0, 10});
    player.GetComponent<Rigidbody>()->SetKinematic(false);
    // The crate's top is at y = -2, so the player first has to drop onto it. It then rests there
    // for the remaining frames, and the count of 1 shows that lasting contact is not reported
    // again.
    Frames(60);
    EXPECT_EQ(crate.Touches, 1);
    EXPECT_EQ(pickUp.Touches, 1);
}

TEST_F(PlayerColliderTest, ATriggerAnswersThePlayerOnlyAndAtEveryEntry) {
    GameObject& door = Thing("Door", {0, 0, 0}, true);
    auto& knock = door.AddComponent<Knock>();
    door.AddComponent<PlayerColliderTrigger>().TriggerEvent.Add(knock, &Knock::Count);

    GameObject& crate = Thing("Crate", {0, 0, 5}, false);
    crate.AddComponent<Rigidbody>().SetKinematic(true);
    // The door spans z = -1 to 1 and the crate now -0.5 to 1.5, so they overlap. The crate has a
    // kinematic body just like the player; what it lacks is the PlayerCollider.
    crate.GetTransform().SetPosition({0, 0, 0.5f});
    Frames(2);
    EXPECT_EQ(knock.Knocks, 0) << "only a collider with the player's sensor counts";

    Visit({0, 0, 0});
    Visit({0, 0, 0});
    EXPECT_EQ(knock.Knocks, 2);
}

TEST_F(PlayerColliderTest, AnObstacleReactsToTheFirstTouchOnly) {
    ObjectTemplate& spark = *world.Assets().Create<ObjectTemplate>("template:fx/Spark");
    spark.SetBuilder("Spark", [](GameObject&) {});
    GameEvent& hit = *world.Assets().Create<GameEvent>("events/ObstacleHit");
    int raised = 0;
    hit.OnEventRaised.Subscribe([&raised] { ++raised; });

    GameObject& barrel = Thing("Barrel", {0, 1, 0}, true);
    auto& obstacle = barrel.AddComponent<BasicObstacle>();
    obstacle.HitFx = &spark;
    obstacle.HitEvent = &hit;

    Visit({0, 1, 0});
    // The second entry must neither raise the event nor spawn another effect, hence the counts of
    // one below.
    Visit({0, 1, 0});
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(obstacle.IsHarmless());
    ASSERT_EQ(world.Pool().InstanceCount(spark), 1u);
    const GameObject* effect = world.FindObject("Spark");
    ASSERT_NE(effect, nullptr);
    // A quarter of a metre above the barrel's position at y = 1.
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{0, 1.25f, 0}));
}

}  // namespace
}  // namespace halvorn::testing
