/*
 * Checks when a note on the ground counts as collectible and when it returns to the pool on its
 * own. A note raises the lying count as it comes out of the pool; collecting it, despawning it or
 * the end of its lifetime lowers the count, once per stay. A boss death stops the lifetime of
 * notes that listen for it. Returning to the pool ends that listening, since the same object is
 * handed out again later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/economy/resources/ResourceScene.h"

namespace halvorn {
namespace {

using testing::ResourceScene;

class CollectibleResourceTest : public ResourceScene {
protected:
    // Big frames: nothing here depends on the physics of the lying notes.
    static constexpr float COARSE = 0.25f;
};

TEST_F(CollectibleResourceTest, ANoteTakenFromThePoolIsCollectibleAndCounted) {
    ResourceObject& note = Note({0, 0.05f, 0});
    CollectibleResource& collectible = Collectible(note);
    EXPECT_TRUE(collectible.IsCollectible);
    EXPECT_EQ(collectible.MyObject(), &note);
    EXPECT_EQ(lying.Value(), 1);
    Note({1, 0.05f, 0}, &gemItem);
    EXPECT_EQ(lying.Value(), 1);  // gems do not count themselves
}

TEST_F(CollectibleResourceTest, AnUncollectedNoteGoesBackToThePoolAfterItsLifetimeUnlessABossDied) {
    struct Case {
        const char* name;
        bool listens;
        bool bossDies;
        bool expires;
    };
    // Only listening together with a dead boss keeps a note; either one alone still lets it
    // expire.
    const std::vector<Case> cases = {
        {"not listening", false, false, true},
        {"listening, boss alive", true, false, true},
        {"listening, boss dead", true, true, false},
        {"boss dead, not listening", false, true, true},
    };
    for (const Case& c : cases) {
        ResetWorld();
        lying.SetValue(0);
        ResourceObject& note = Note({0, 0.05f, 0});
        if (c.listens) Collectible(note).AddListenerToBossDeathEvent(bossDeath);
        Seconds(60.0f, COARSE);
        if (c.bossDies) bossDeath.Raise();

        // With 60 seconds gone, this stops one second short of DESPAWN_TIME, and the next two
        // seconds end one second past it, so an expiring note must leave inside that window.
        Seconds(CollectibleResource::DESPAWN_TIME - 60.0f - 1.0f, COARSE);
        EXPECT_FALSE(InPool(note)) << c.name;
        Seconds(2.0f, COARSE);

        EXPECT_EQ(InPool(note), c.expires) << c.name;
        EXPECT_EQ(lying.Value(), c.expires ? 0 : 1) << c.name;
    }
}

TEST_F(CollectibleResourceTest, ANoteBackInThePoolNoLongerListensToTheBoss) {
    ResourceObject& note = Note({0, 0.05f, 0});
    Collectible(note).AddListenerToBossDeathEvent(bossDeath);
    Collectible(note).AddListenerToBossDeathEvent(bossDeath);
    EXPECT_EQ(bossDeath.OnEventRaised.SubscriberCount(), 1u);

    note.Despawn();

    EXPECT_EQ(bossDeath.OnEventRaised.SubscriberCount(), 0u);
    ResourceObject& reused = Note({0, 0.05f, 0});
    // The rest proves something only if the pool hands back the very same object: the new note
    // never asked to listen, so it must expire like any other.
    ASSERT_EQ(&reused, &note);
    Seconds(CollectibleResource::DESPAWN_TIME + 1.0f, COARSE);
    EXPECT_TRUE(InPool(reused));
}

TEST_F(CollectibleResourceTest, CollectingTakesTheNoteOutOfTheCountOnceAndEndsItsLifetime) {
    ResourceObject& note = Note({0, 0.05f, 0});
    // This second note keeps the count at 1 after the collecting; a double decrement would bring
    // it down to 0.
    Note({1, 0.05f, 0});
    CollectibleResource& collectible = Collectible(note);

    collectible.Collect();
    collectible.Collect();

    EXPECT_FALSE(collectible.IsCollectible);
    EXPECT_EQ(lying.Value(), 1);
    // The collected note outlives the lifetime, while the other expires and brings the count to 0.
    Seconds(CollectibleResource::DESPAWN_TIME + 1.0f, COARSE);
    EXPECT_FALSE(InPool(note));
    EXPECT_EQ(lying.Value(), 0);
}

// However a note comes and goes, the count holds exactly the collectible notes lying in the world.
TEST_F(CollectibleResourceTest, TheCountFollowsTheNotesThatLieCollectible) {
    struct Step {
        const char* what;
        std::function<void(ResourceObject&)> act;
        int32_t expected;
    };
    ResourceObject& note = Note({0, 0.05f, 0});
    // Every step starts from the state the one before it left, so their order matters. The
    // reference to the note stays good throughout, because taking a note again gets the same
    // object back from the pool.
    const std::vector<Step> steps = {
        {"collected", [](ResourceObject& n) { Collectible(n).Collect(); }, 0},
        {"despawned after collecting", [](ResourceObject& n) { n.Despawn(); }, 0},
        {"taken again",
         [this](ResourceObject&) {
             Note({0, 0.05f, 0});
         },
         1},
        {"collected again", [](ResourceObject& n) { Collectible(n).Collect(); }, 0},
        {"dropped and made collectible", [](ResourceObject& n) { Collectible(n).MakeCollectibleAgain(); }, 1},
        {"made collectible twice", [](ResourceObject& n) { Collectible(n).MakeCollectibleAgain(); }, 1},
        {"despawned while lying", [](ResourceObject& n) { n.Despawn(); }, 0},
        {"despawned twice", [](ResourceObject& n) { n.Despawn(); }, 0},
    };
    for (const Step& step : steps) {
        step.act(note);
        EXPECT_EQ(lying.Value(), step.expected) << step.what;
    }
}

TEST_F(CollectibleResourceTest, ADroppedNoteMadeCollectibleAgainStaysUntilPickedUp) {
    ResourceObject& note = Note({0, 0.05f, 0});
    CollectibleResource& collectible = Collectible(note);
    collectible.Collect();
    note.PrepareForReuse();
    note.Throw(Vector3::Up());
    collectible.StopDeSpawnCounter();

    // Making the note collectible puts it back in the count but starts no new lifetime, so it
    // still lies there 10 seconds past DESPAWN_TIME.
    collectible.MakeCollectibleAgain();
    Seconds(CollectibleResource::DESPAWN_TIME + 10.0f, COARSE);

    EXPECT_FALSE(InPool(note));
    EXPECT_TRUE(collectible.IsCollectible);
    EXPECT_EQ(lying.Value(), 1);
}

TEST_F(CollectibleResourceTest, CanRemoveItselfOnceCollected) {
    ResourceObject& note = Note({0, 0.05f, 0});
    Collectible(note).DestroyBehaviorAfterCollect = true;
    Collectible(note).Collect();
    // The removal is given one frame to take effect before the lookup.
    Frames(1);
    EXPECT_EQ(note.GetComponent<CollectibleResource>(), nullptr);
}

}  // namespace
}  // namespace halvorn
