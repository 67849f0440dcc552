/*
 * The tests place trigger boxes and moving bodies in a small world, run whole frames, and compare
 * what the listening objects heard with an expected list of lines. A line reads hearer, event,
 * other object, so "Area enter Player" was heard by Area. Listen puts a journal on an object,
 * Frames advances the world, and Take hands over the lines gathered since the last Take, so a
 * forgotten Take would leak old lines into the next check. Changes to transforms and components
 * show up in the lines only once a later step or the end of a frame has run.
 */
#include <functional>

#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace halvorn::testing {
namespace {

// Runs an action on the first trigger enter it receives.
class OnFirstEnter : public Component {
public:
    explicit OnFirstEnter(std::function<void(Collider&)> action) : _action(std::move(action)) {}
    // Acts at most once: the swap leaves the member empty, so a second enter finds nothing to run.
    void OnTriggerEnter(Collider& other) override {
        // Taken out first: the action may free this very component (a scene unload).
        std::function<void(Collider&)> action;
        // A swap with an empty function surely leaves the member empty, while a moved-from
        // std::function has no specified content.
        action.swap(_action);
        // Calling an empty std::function throws, hence the test. After the call no member may be
        // touched, as the component can be gone.
        if (action) action(other);
    }

private:
    std::function<void(Collider&)> _action;
};

// Fixture with the two actors that most tests use. Both get a journal, so a meeting of Area and
// Player normally gives two lines. An object made without Listen still takes part in contacts but
// adds no lines of its own.
class TriggerEvents : public PhysicsTest {
protected:
    // The player as the game spawns it: a kinematic sphere from the pool, listening to its contacts.
    ObjectTemplate playerTemplate{"Player", [this](GameObject& root) {
                                      root.AddComponent<SphereCollider>().SetRadius(0.5f);
                                      Body(root, true);
                                      Listen(root);
                                  }};

    GameObject& SpawnPlayer(Vector3 at) {
        // Objects spawned here share the template's name, so two of them both read "Player" in the
        // lines.
        return *world.Pool().Spawn(playerTemplate, at, Quaternion::Identity()).Get();
    }
    GameObject& Area(std::string name, Vector3 at = {}) {
        // The box is 2 wide in total, so at the origin it covers -1 to 1 on each axis. It gets no
        // body and therefore counts as static.
        GameObject& area = Box(std::move(name), at, {2, 2, 2}, true);
        Listen(area);
        return area;
    }
};

TEST_F(TriggerEvents, BothObjectsHearEnterAndExitWithTheOtherCollider) {
    Area("Area");
    GameObject& player = SpawnPlayer({10, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), Lines{});

    // The sphere now covers x from 0 to 1, inside the area's -1 to 1. At x = 10 it began at 9.5,
    // far outside.
    player.GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Take(), Lines{}) << "a teleport is only seen at the next step";
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Area enter Player", "Player enter Area"}));
    Frames(5);
    EXPECT_EQ(Take(), Lines{}) << "staying inside raises nothing";

    player.GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Area exit Player", "Player exit Area"}));
}

// A pair needs a body on at least one side to raise events. Two static colliders stay silent even
// if they overlap and one or both are triggers; two triggers do report each other once one of them
// has a body.
TEST_F(TriggerEvents, TriggerPairsFireButStaticPairsNever) {
    Area("Area");
    Box("Crate", {0.6f, 0, 0}, {0.6f, 0.6f, 0.6f});               // a static solid inside a static trigger
    Listen(Box("Zone", {0.7f, 0, 0}, {0.6f, 0.6f, 0.6f}, true));  // a static trigger overlapping both
    GameObject& giver = Box("Giver", {10, 0, 0}, {0.6f, 0.6f, 0.6f}, true);
    Body(giver, true);  // a carrier's giver trigger rides a kinematic body
    Listen(giver);
    Frames(2);
    EXPECT_EQ(Take(), Lines{});

    // The giver now covers x from -0.9 to -0.3. Crate starts at 0.3 and Zone at 0.4, so Area is
    // the single overlap and the expected lines can't be confused with another pair.
    giver.GetTransform().SetPosition({-0.6f, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Area enter Giver", "Giver enter Area"}));
}

TEST_F(TriggerEvents, EnablingATriggerThatAlreadyOverlapsEntersEachOverlapOncePerSwitchOn) {
    // The blade covers x from -1.5 to 1.5, and the soldiers of radius 0.4 at -1 and 1 reach out to
    // 1.4, so both are fully inside before it is switched on.
    GameObject& melee = Box("Melee", {0, 0, 0}, {3, 1, 1}, true);
    Listen(melee);
    auto& blade = *melee.GetComponent<BoxCollider>();
    blade.SetEnabled(false);
    for (float x : {-1.0f, 1.0f}) {
        GameObject& soldier = Sphere(x < 0 ? "SoldierA" : "SoldierB", {x, 0, 0}, 0.4f);
        // Without a body the soldiers would form static pairs with the blade and never be hit.
        // They have no journal, so the lines below come from Melee alone.
        Body(soldier, true);
    }
    Frames(2);
    EXPECT_EQ(Take(), Lines{});

    blade.SetEnabled(true);
    EXPECT_EQ(Take(), Lines{}) << "the enters come with the next step";
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Melee enter SoldierA", "Melee enter SoldierB"}));

    // A second swing switches the box off and on again before the step: both are hit once more.
    blade.SetEnabled(false);
    // The pair overlaps before and after, so comparing overlaps between steps would find no
    // change. The switch itself must end the old contacts and start new ones, with the exits
    // delivered first.
    blade.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Melee exit SoldierA", "Melee exit SoldierB", "Melee enter SoldierA",
                             "Melee enter SoldierB"}));
    Frames(3);
    EXPECT_EQ(Take(), Lines{});
}

// One way to end an overlap. Leave runs after the enters were taken, and Expected holds what the
// next frame brings.
struct LeaveCase {
    const char* Name;
    std::function<void(World&, GameObject& area, GameObject& player)> Leave;
    Lines Expected;
};

TEST_F(TriggerEvents, EveryWayOfLeavingTheGameRaisesExitOnBothLiveSides) {
    // Who hears the exit depends on which journal is still live. Deactivating, destroying or
    // pooling the player silences its own journal, so only Area speaks. Switching off or
    // destroying just a collider or a body leaves both journals at work, so both lines come. With
    // its body disabled the player turns into a static collider, and the pair ends although the
    // shapes still overlap.
    const LeaveCase cases[] = {
        {"player collider disabled",
         [](World&, GameObject&, GameObject& player) { player.GetComponent<Collider>()->SetEnabled(false); },
         {"Area exit Player", "Player exit Area"}},
        {"player deactivated",
         [](World&, GameObject&, GameObject& player) { player.SetActive(false); },
         {"Area exit Player"}},
        {"player destroyed",
         [](World& w, GameObject&, GameObject& player) { w.Destroy(player); },
         {"Area exit Player"}},
        {"player returned to the pool",
         [](World& w, GameObject&, GameObject& player) { w.Pool().Return(player); },
         {"Area exit Player"}},
        {"player body disabled (its collider stays, now static)",
         [](World&, GameObject&, GameObject& player) { player.GetComponent<Rigidbody>()->SetEnabled(false); },
         {"Area exit Player", "Player exit Area"}},
        {"area trigger disabled",
         [](World&, GameObject& area, GameObject&) { area.GetComponent<Collider>()->SetEnabled(false); },
         {"Area exit Player", "Player exit Area"}},
        {"area trigger destroyed",
         [](World& w, GameObject& area, GameObject&) { w.Destroy(*area.GetComponent<Collider>()); },
         {"Area exit Player", "Player exit Area"}},
    };
    for (const LeaveCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case starts from a fresh world, since the one before may have destroyed or disabled
        // the area or the player.
        ResetWorld();
        GameObject& area = Area("Area");
        GameObject& player = SpawnPlayer({0, 0, 0});
        Frames(1);
        ASSERT_EQ(Take(), (Lines{"Area enter Player", "Player enter Area"}));
        test.Leave(world, area, player);
        Frames(1);
        EXPECT_EQ(Take(), test.Expected);
        Frames(3);
        EXPECT_EQ(Take(), Lines{}) << "an exit comes once and no enter follows";
    }
}

TEST_F(TriggerEvents, AColliderFreedBeforeTheNextStepDeliversItsExitsAsItGoes) {
    Area("Area");
    GameObject& player = SpawnPlayer({0, 0, 0});
    Frames(1);
    // Drops the enter lines, so that the check below sees the exit alone.
    Take();
    world.Destroy(player);
    world.Tick(0.001f);  // too short for a step: the player is freed at the end of this frame
    EXPECT_EQ(Take(), (Lines{"Area exit Player"}));
    // The following steps must not report the same exit again for a collider that no longer
    // exists.
    Frames(2);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerEvents, OnlyEnabledComponentsOfActiveObjectsHearContacts) {
    GameObject& area = Area("Area");
    // A second journal on the same object. Were the disabled one called too, "Area enter Player"
    // would appear twice.
    auto& muted = Listen(area);
    muted.SetEnabled(false);
    GameObject& player = SpawnPlayer({0, 0, 0});
    player.GetComponent<ContactJournal>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Area enter Player"}))
        << "once: the muted journal and the player's heard nothing";
}

TEST_F(TriggerEvents, MovesAndMovingParentsRaiseEventsAtTheNextStep) {
    Area("Area");
    GameObject& carrier = Make("Carrier");
    carrier.GetTransform().SetPosition({10, 0, 0});
    GameObject& seat = Sphere("Seat", {10, 0, 0}, 0.3f);
    // The seat must keep its world place when parented, giving it a local offset of 0. Moving the
    // carrier to the origin then brings the seat to the origin, inside the area; a kept local
    // offset of 10 would leave it outside.
    seat.GetTransform().SetParent(&carrier.GetTransform());
    Body(seat, true);
    Listen(seat);
    GameObject& walker = Sphere("Walker", {-10, 0, 0}, 0.3f);
    auto& walkerBody = Body(walker, true);
    Frames(1);

    carrier.GetTransform().SetPosition({0, 0, 0});  // a kinematic body under a moving parent
    // Unlike a teleport, this is a request to the body. The position check below shows that the
    // step has carried the transform to the target.
    walkerBody.MovePosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Area enter Seat", "Seat enter Area", "Area enter Walker"}));
    EXPECT_EQ(walker.GetTransform().Position(), (Vector3{0.5f, 0, 0}));

    // A static trigger under a moving parent comes to the bodies.
    GameObject& truck = Make("Truck");
    truck.GetTransform().SetPosition({0, 0, 20});
    GameObject& dropZone = Box("DropZone", {0, 0, 20}, {1, 1, 1}, true);
    dropZone.GetTransform().SetParent(&truck.GetTransform());
    Listen(dropZone);
    Frames(1);
    // The zone now covers x from 0 to 1. The seat at 0 reaches to 0.3 and the walker stands at
    // 0.5, so both are met. Area overlaps the zone as well, but that is a static pair and stays
    // silent.
    truck.GetTransform().SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"Seat enter DropZone", "DropZone enter Seat", "DropZone enter Walker"}));
}

TEST_F(TriggerEvents, ARunningBodyEntersOnTheStepThatBringsItIn) {
    Area("Area", {1, 0, 0});  // from x = 0
    GameObject& runner = Sphere("Runner", {-3, 0, 0}, 0.5f);
    auto& body = Body(runner);
    body.SetUseGravity(false);
    body.SetVelocity({6, 0, 0});  // 12 cm a step
    // The runner's front starts at -2.5 and gains 0.12 a step, so it passes x = 0 on the 21st step
    // (21 * 0.12 = 2.52). Thirty steps leave room without hiding a runner that got stuck.
    for (int step = 0; step < 30; ++step) {
        Frames(1);
        // Judged by the position after the step, so an enter that comes one step early or late
        // fails the test.
        const bool inside = runner.GetTransform().Position().x + 0.5f >= 0.0f;
        ASSERT_EQ(Take(), inside ? Lines{"Area enter Runner"} : Lines{}) << "step " << step;
        if (inside) return;
    }
    FAIL() << "never arrived";
}

TEST_F(TriggerEvents, SleepingBodiesStillMeetTriggersThatComeToThem) {
    Floor();
    GameObject& note = Box("Note", {0, 0.1f, 0}, {0.4f, 0.2f, 0.4f});
    auto& body = Body(note);
    // Time for the note to settle and fall asleep. The assertion below guards the premise: with a
    // waking body the test would prove nothing about sleeping ones.
    Seconds(4);
    ASSERT_TRUE(body.IsSleeping());

    GameObject& magnet = Area("Magnet", {5, 0, 0});
    Frames(1);
    // At x = 5 the magnet began at 4, clear of the note. Now it covers y from -0.5 to 1.5 around
    // it, and the note itself has not moved.
    magnet.GetTransform().SetPosition({0, 0.5f, 0});
    Frames(1);
    GameObject& later = Area("Later", {0, 0.5f, 0});  // enabled around the sleeping note
    Frames(1);
    // One Take covers all frames since the note fell asleep, so it also shows that the magnet's
    // enter isn't repeated when the second trigger appears.
    EXPECT_EQ(Take(), (Lines{"Magnet enter Note", "Later enter Note"}));
    (void)later;
}

// The order is fixed by collider ids and not by who moved first, which keeps runs repeatable. The
// lower id of a pair is compared first, and its owner hears the event first.
TEST_F(TriggerEvents, AStepDeliversExitsFirstThenEntersInColliderIdOrder) {
    Area("A");                                 // id 1
    Area("B", {10, 0, 0});                     // id 2
    GameObject& p = SpawnPlayer({0, 0, 0});    // id 3
    GameObject& q = SpawnPlayer({-10, 0, 0});  // id 4
    Frames(1);
    ASSERT_EQ(Take(), (Lines{"A enter Player", "Player enter A"}));
    // p goes from A to B while q takes its place in A. The new pairs are A-q (1, 4) and B-p (2,
    // 3), so A's enter comes before B's although p has a lower id than q.
    p.GetTransform().SetPosition({10, 0, 0});
    q.GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"A exit Player", "Player exit A", "A enter Player", "Player enter A",
                             "B enter Player", "Player enter B"}));
    // Both spheres are called "Player" in the lines, so this confirms the ids on which the
    // expected order rests.
    EXPECT_LT(p.GetComponent<Collider>()->ColliderId(), q.GetComponent<Collider>()->ColliderId());
}

// One change made from inside A's enter callback. FirstFrame holds the lines of the frame in which
// it happens, SecondFrame those of the frame after.
struct CallbackCase {
    const char* Name;
    std::function<void(World&, Collider& player)> Action;
    Lines FirstFrame;
    Lines SecondFrame;
};

// Delivery must survive a callback that changes what is being delivered. Contacts already found
// still reach the live listeners, and the results of the change come later: a destroyed player's
// exits at the end of the same frame, a pooled player's with the next step. Unloading the scene
// ends delivery at once, without exits.
TEST_F(TriggerEvents, CallbacksMayChangeTheWorld) {
    const Lines allEnters{"A enter Player", "Player enter A", "B enter Player", "Player enter B"};
    const CallbackCase cases[] = {
        {"destroy the player",
         [](World& w, Collider& player) { w.Destroy(player.GetGameObject()); },
         {"A enter Player", "B enter Player", "A exit Player", "B exit Player"},
         {}},
        {"return the player to the pool",
         [](World& w, Collider& player) { w.Pool().Return(player.GetGameObject()); },
         {"A enter Player", "B enter Player"},
         {"A exit Player", "B exit Player"}},
        {"disable its own collider",
         [](World& w, Collider&) { w.FindObject("A")->GetComponent<Collider>()->SetEnabled(false); },
         allEnters,
         {"A exit Player", "Player exit A"}},
        {"teleport the player away",
         [](World&, Collider& player) {
             player.GetTransform().SetPosition({50, 0, 0});
         },
         allEnters,
         {"A exit Player", "Player exit A", "B exit Player", "Player exit B"}},
        {"reparent the player",
         [](World& w, Collider& player) {
             player.GetTransform().SetParent(&w.FindObject("A")->GetTransform());
         },
         allEnters,
         {}},
        {"enable another trigger around the player",
         [](World& w, Collider&) { w.FindObject("C")->GetComponent<Collider>()->SetEnabled(true); },
         allEnters,
         {"C enter Player", "Player enter C"}},
        {"unload the scene", [](World& w, Collider&) { w.UnloadScene(); }, {"A enter Player"}, {}},
    };
    for (const CallbackCase& test : cases) {
        SCOPED_TRACE(test.Name);
        ResetWorld();
        GameObject& a = Area("A");
        // Added after Area has attached its journal, and "A enter Player" is expected even when
        // the action unloads the scene, so the journal has to hear the enter before the action
        // runs.
        a.AddComponent<OnFirstEnter>([&](Collider& player) { test.Action(world, player); });
        Area("B", {0.5f, 0, 0});
        // B and C both reach over the player's final place at the origin. C stays off, so it is
        // heard only in the case that enables it.
        Area("C", {-0.5f, 0, 0}).GetComponent<Collider>()->SetEnabled(false);
        GameObject& player = SpawnPlayer({20, 0, 0});
        // A frame with the player far away at x = 20 comes first, so the enters and the action
        // fall in the frame that is checked.
        Frames(1);
        player.GetTransform().SetPosition({0, 0, 0});
        Frames(1);
        EXPECT_EQ(Take(), test.FirstFrame);
        Frames(1);
        EXPECT_EQ(Take(), test.SecondFrame);
    }
}

}  // namespace
}  // namespace halvorn::testing
