/*
 * Fixes the order in which a world calls component hooks. Tests build a small object tree, attach
 * recorders that append "name.Hook" to one shared journal, run some frames and compare the journal
 * as a whole, so an extra, missing or reordered hook fails. Take empties the journal, which limits
 * each comparison to what happened since the previous one. Callbacks on a recorder let a test
 * change the world from inside a hook, where order matters most.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it gets into a shared journal, as "name.Hook".
class Recorder : public Component {
public:
    // Keeps the journal's address, so all recorders of a test write into one list and their hooks
    // appear interleaved as they ran.
    Recorder(Journal& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}

    // Optional actions run inside the hook of that name; an empty one is skipped.
    std::function<void(Recorder&)> WhenCreated, WhenEnabled, WhenStarted, WhenUpdated, WhenDisabled;

    void OnCreate() override { Note("Create", WhenCreated); }
    void OnEnable() override { Note("Enable", WhenEnabled); }
    void OnStart() override { Note("Start", WhenStarted); }
    void OnUpdate() override { Note("Update", WhenUpdated); }
    void OnLateUpdate() override { Note("Late", nullptr); }
    void OnPhysicsStep() override { Note("Step", nullptr); }
    void OnDisable() override { Note("Disable", WhenDisabled); }
    void OnDestroy() override { Note("Destroy", nullptr); }

private:
    // The entry is written before the action runs, so hooks that the action triggers appear after
    // the hook that caused them.
    void Note(const char* hook, const std::function<void(Recorder&)>& then) {
        _journal->push_back(_name + "." + hook);
        if (then) then(*this);
    }
    Journal* _journal;
    std::string _name;
};

class Lifecycle : public testing::WorldTest {
protected:
    Journal journal;
    // On an active object Create and Enable run inside this call, before the caller can set
    // WhenCreated. Tests that need that callback therefore deactivate the object first.
    Recorder& Add(GameObject& object, std::string name) {
        return object.AddComponent<Recorder>(journal, std::move(name));
    }
    Journal Take() { return std::exchange(journal, {}); }
};

// Create and Enable run during Add, while Start waits for the next frame and comes before that
// frame's first physics step. The second frame shows that Start does not repeat.
TEST_F(Lifecycle, HooksOfAFrameRunInFrameOrderAndStartNeverInsideTheCreatingCall) {
    GameObject& object = Make();
    Add(object, "a");
    EXPECT_EQ(Take(), (Journal{"a.Create", "a.Enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Step", "a.Update", "a.Late"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Step", "a.Update", "a.Late"}));
}

TEST_F(Lifecycle, ABatchRunsEveryCreateBeforeAnyEnableAndStartsNextFrame) {
    GameObject& stage = Make("stage");
    // Switched off before anything is added below it, so the whole tree goes live in one batch
    // later.
    stage.SetActive(false);
    GameObject& parent = Make("parent", stage);
    GameObject& child = Make("child", parent);
    Add(parent, "p");
    Add(child, "c");
    EXPECT_TRUE(Take().empty());  // nothing is live under an inactive object

    stage.SetActive(true);
    // Each phase covers the whole batch, parent first, before the next phase begins. An OnEnable
    // can thus count on the other components of its batch having been created.
    EXPECT_EQ(Take(), (Journal{"p.Create", "c.Create", "p.Enable", "c.Enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"p.Start", "c.Start", "p.Step", "c.Step", "p.Update", "c.Update", "p.Late",
                               "c.Late"}));
}

// A component is live only while its own switch and its whole object chain are on. Enable and
// Disable mark changes of that combined state, not of a single switch.
TEST_F(Lifecycle, EnableAndDisableComeInPairsAcrossObjectAndComponentSwitches) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child", parent);
    Recorder& recorder = Add(child, "c");
    Take();

    parent.SetActive(false);
    parent.SetActive(false);     // same state again: no hook
    recorder.SetEnabled(false);  // disabling an already inactive component runs nothing
    EXPECT_EQ(Take(), (Journal{"c.Disable"}));
    parent.SetActive(true);  // the component itself is still disabled
    EXPECT_TRUE(Take().empty());
    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"c.Enable"}));
    EXPECT_TRUE(child.ActiveInHierarchy());

    Frames(1);
    // Drops the Start and per-frame entries, which are not what is tested here.
    Take();
    recorder.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"c.Disable"}));  // and no per-frame hooks while disabled
}

TEST_F(Lifecycle, ADisabledComponentStartsOnlyAfterItIsFirstEnabled) {
    GameObject& object = Make();
    Recorder& recorder = Add(object, "a");
    // Turned off before the first frame, so Start is still owed. Two frames pass without it, and
    // it runs in the first frame after the component is enabled again.
    recorder.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Take(), (Journal{"a.Create", "a.Enable", "a.Disable"}));
    recorder.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Enable", "a.Start", "a.Step", "a.Update", "a.Late"}));
}

TEST_F(Lifecycle, ObjectsThatStartInactiveAreCreatedAtTheirFirstActivationOnly) {
    GameObject& object = Make();
    object.SetActive(false);
    Add(object, "a");
    Frames(1);
    EXPECT_TRUE(Take().empty());
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    // Create appears once although the object is activated twice. Start is absent because no frame
    // has run since the activation.
    EXPECT_EQ(Take(), (Journal{"a.Create", "a.Enable", "a.Disable", "a.Enable"}));
}

TEST_F(Lifecycle, DestroyDisablesNowAndFreesAtTheEndOfTheFrame) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child", parent);
    Add(parent, "p");
    Recorder& inner = Add(child, "c");
    Frames(1);
    Take();
    // Handles are taken while the objects are alive, to watch when they turn empty. The references
    // must not be used once the frame has ended.
    Ref<GameObject> parentHandle = parent.Handle();
    Ref<Recorder> innerHandle = inner.Handle<Recorder>();

    world.Destroy(parent);
    // Disable runs inside the Destroy call and reaches the children too, parent first.
    EXPECT_EQ(Take(), (Journal{"p.Disable", "c.Disable"}));
    EXPECT_TRUE(parentHandle);  // usable until the end of the frame
    EXPECT_TRUE(parent.IsDestroyed());
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"p.Destroy", "c.Destroy"}));  // no per-frame hooks after the destroy call
    EXPECT_FALSE(parentHandle);
    // The child's component went with the parent, although only the parent was passed to Destroy.
    EXPECT_FALSE(innerHandle);
    EXPECT_EQ(innerHandle, nullptr);
}

TEST_F(Lifecycle, ComponentsNeverMadeLiveGetNoDestroyHook) {
    GameObject& object = Make();
    object.SetActive(false);
    Add(object, "a");
    world.Destroy(object);
    Frames(1);
    // Destroy answers an earlier Create. This component's object was inactive from before it was
    // added, so it had neither.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, AComponentThatDeactivatesItsObjectWhenCreatedIsNotEnabled) {
    GameObject& object = Make();
    object.SetActive(false);
    Recorder& first = Add(object, "a");
    Add(object, "b");
    // The batch stops as soon as the object is inactive, which is why b, next in line, does not
    // get its Create.
    first.WhenCreated = [](Recorder& self) { self.GetGameObject().SetActive(false); };
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Create"}));  // b is never created; nobody is enabled or started
    // Without this a would carry an action that belongs to the first activation only. On the
    // second one a's Create is not repeated, and b gets the one it missed.
    first.WhenCreated = nullptr;
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"b.Create", "a.Enable", "b.Enable", "a.Start", "b.Start", "a.Step", "b.Step",
                               "a.Update", "b.Update", "a.Late", "b.Late"}));
}

// The component was created but not enabled, so its end brings a Destroy hook without a Disable.
TEST_F(Lifecycle, DestroyInsideOnCreateLetsTheRestOfTheHookRunAndNothingElse) {
    GameObject& object = Make();
    object.SetActive(false);
    Recorder& recorder = Add(object, "a");
    bool reachedEnd = false;
    // Destroy only marks the object here, so the code after it can still use the object and its
    // name.
    recorder.WhenCreated = [&](Recorder& self) {
        self.GetWorld().Destroy(self.GetGameObject());
        reachedEnd = self.GetGameObject().Name() == "Object";  // still readable
    };
    object.SetActive(true);
    Frames(1);
    EXPECT_TRUE(reachedEnd);
    EXPECT_EQ(Take(), (Journal{"a.Create", "a.Destroy"}));
}

TEST_F(Lifecycle, ObjectsMadeInsideHooksStartOnTheNextPassNotInsideTheCall) {
    GameObject& spawner = Make("spawner");
    Recorder& recorder = Add(spawner, "spawner");
    Frames(1);
    Take();
    recorder.WhenUpdated = [this](Recorder& self) {
        self.WhenUpdated = nullptr;
        Add(Make("spawned"), "s");
    };
    Frames(1);
    // The new object gets Create and Enable nested inside the spawner's Update, but no Late in
    // that same frame, since it has not started yet.
    EXPECT_EQ(Take(), (Journal{"spawner.Step", "spawner.Update", "s.Create", "s.Enable", "spawner.Late"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"s.Start", "spawner.Step", "s.Step", "spawner.Update", "s.Update",
                               "spawner.Late", "s.Late"}));
}

// The new objects go through Create and Enable before Instantiate returns, ahead of the host's own
// Enable, instead of joining the host's batch.
TEST_F(Lifecycle, InstantiatingInsideOnCreateCreatesTheNewObjectsAtOnceNested) {
    GameObject& host = Make("host");
    host.SetActive(false);
    Recorder& recorder = Add(host, "host");
    ObjectTemplate level("Level", [this](GameObject& root) { Add(root, "level"); });
    recorder.WhenCreated = [&level](Recorder& self) {
        self.GetWorld().Instantiate(level, &self.GetTransform());
    };
    host.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"host.Create", "level.Create", "level.Enable", "host.Enable"}));
    // Fatal, because the next line reads child 0, which has to exist.
    ASSERT_EQ(host.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(host.GetTransform().Child(0)->GetGameObject().Name(), "Level");  // never renamed
}

// Steps of all objects run before the first Update, so b still gets its Step. It is then disabled
// inside a's Update and misses its own Update and Late.
TEST_F(Lifecycle, DeactivatingAnotherObjectDuringUpdateStopsItsHooksThatFrame) {
    GameObject& first = Make("first");
    GameObject& second = Make("second");
    Recorder& a = Add(first, "a");
    Add(second, "b");
    Frames(1);
    Take();
    a.WhenUpdated = [&second](Recorder&) { second.SetActive(false); };
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Step", "b.Step", "a.Update", "b.Disable", "a.Late"}));
}

TEST_F(Lifecycle, UnloadSceneRunsDisableAndDestroyButKeepsPersistentObjects) {
    GameObject& kept = Make("kept");
    // Marked before the unload; without it "kept" would be removed along with the scene.
    world.MarkPersistent(kept);
    Add(kept, "kept");
    Add(Make("scene"), "scene");
    Frames(1);
    Take();
    world.UnloadScene();
    // Both hooks have run when UnloadScene returns, whereas Destroy leaves the Destroy hook to the
    // end of the frame.
    EXPECT_EQ(Take(), (Journal{"scene.Disable", "scene.Destroy"}));
    EXPECT_EQ(world.FindObject("scene"), nullptr);
    EXPECT_EQ(world.FindObject("kept"), &kept);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"kept.Step", "kept.Update", "kept.Late"}));
}

TEST_F(Lifecycle, RemovingAComponentIsDeferredLikeObjectDestroy) {
    GameObject& object = Make();
    Recorder& recorder = Add(object, "a");
    Frames(1);
    Take();
    world.Destroy(recorder);
    EXPECT_EQ(Take(), (Journal{"a.Disable"}));
    // Lookups stop finding the component at once, although its Destroy hook is still to come.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Destroy"}));
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(Lifecycle, PhysicsStepsFollowGameTimeWithACap) {
    GameObject& object = Make();
    Add(object, "a");
    Frames(1);
    Take();
    // Counts only the steps since the last Take, so the journal must be emptied between ticks.
    auto steps = [this] { return std::count(journal.begin(), journal.end(), std::string("a.Step")); };

    world.Tick(0.05f);  // 2.5 steps: two now, the half carried over
    EXPECT_EQ(steps(), 2);
    Take();
    // The 0.01 carried over and this 0.01 together make one step of 0.02.
    world.Tick(0.01f);
    EXPECT_EQ(steps(), 1);
    Take();
    world.Tick(0.3f);  // fifteen steps' worth, capped at five
    EXPECT_EQ(steps(), 5);
    Take();
    // With no game time passing, this tick's 0.1 adds no steps, and neither do the ten that the
    // cap cut off before.
    world.GetTime().SetTimeScale(0);
    world.Tick(0.1f);
    EXPECT_EQ(steps(), 0);
}

// Scene order is depth first: an object's own components, then its children, then the next root.
// The recorders are added as a, b, c but found as c, b, a.
TEST_F(Lifecycle, FindsObjectsInSceneOrderAndOnlyActiveOnesUnlessAsked) {
    GameObject& first = Make("first");
    GameObject& inner = Make("inner", first);
    GameObject& second = Make("second");
    Recorder& a = Add(second, "a");
    Recorder& b = Add(inner, "b");
    Recorder& c = Add(first, "c");
    inner.SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&c, &a}));
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{&c, &b, &a}));
    EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), &c);
    // Both hierarchy searches begin at the object itself, so first finds its own c here and inner
    // finds its own b below.
    EXPECT_EQ(first.GetComponentInChildren<Recorder>(true), &c);
    EXPECT_EQ(inner.GetComponentInParent<Recorder>(), &b);
}

// State a world keeps in a module is its own: a module made on first ask, even while the modules run
// (a scene loaded at the end of a frame makes some), joins that world only.
TEST_F(Lifecycle, ModulesAddedWhileModulesRunBelongToTheirWorldOnly) {
    // Counts the end-of-frame calls it receives, which shows how many frames the module took part
    // in.
    struct Counter : WorldModule {
        int Frames = 0;
        void EndOfFrame() override { ++Frames; }
    };
    struct Maker : WorldModule {
        explicit Maker(World& world) : Owner(&world) {}
        World* Owner;
        void EndOfFrame() override {
            // Enough to move the module list in memory while it is being walked.
            if (Owner->FindModule<Counter>() != nullptr) return;
            // Runs in the first frame only, as the check above ends later calls once a Counter is
            // there.
            for (int i = 0; i < 64; ++i) Owner->AddModule<Counter>();
        }
    };
    world.AddModule<Maker>(world);
    // A second world alive at the same time; module state shared between worlds would show up
    // here.
    World other;
    Frames(2);
    other.Tick(FRAME);
    ASSERT_NE(world.FindModule<Counter>(), nullptr);
    // Two, not one: a module added during the end-of-frame pass is still reached by that same
    // pass, and then again in the second frame.
    EXPECT_EQ(world.FindModule<Counter>()->Frames, 2);
    EXPECT_EQ(other.FindModule<Counter>(), nullptr);
}

}  // namespace
}  // namespace halvorn
