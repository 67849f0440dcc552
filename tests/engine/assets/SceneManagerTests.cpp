/*
 * Follows scene changes through the frame loop: a load is requested, the swap happens at the end
 * of a frame, and start hooks run in the frame after it. Scenes are generated as JSON whose
 * Recorder components write each hook into the shared Calls() list, which the tests compare or
 * count. Since that list keeps growing, it is cleared once the setup is over. Bad indices and bad
 * files must leave the running scene untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Calls;
using Texts = std::vector<std::string>;

// Each label becomes a root of that name with one child named Child, whose recorder is labelled
// "<label>.child". For {"a", "b"} the paths a, a/Child, b and b/Child exist. Labels go into the
// JSON unescaped, so they must not contain quotes or backslashes.
std::string RecorderScene(const std::vector<std::string>& labels) {
    std::string objects;
    for (const std::string& label : labels) {
        objects += objects.empty() ? "" : ", ";
        objects += R"({"id": ")" + label + R"(", "name": ")" + label +
                   R"(", "components": [{"type": "Recorder",
                       "fields": {"Label": ")" +
                   label + R"("}}], "children": [{"id": ")" + label + R"(-child", "name": "Child",
                       "components": [{"type": "Recorder", "fields": {"Label": ")" +
                   label + R"(.child"}}]}]})";
    }
    return "{\"objects\": [" + objects + "]}";
}

class SceneLoading : public testing::ContentTest {
protected:
    // A reference to the module that the world holds, not an object of the fixture's own.
    SceneManager& scenes;

    SceneLoading()
        : scenes(world.AddModule<SceneManager>(
              world, registry, settings,
              ContentSource::FromMemory({{"scenes/Start.json", RecorderScene({"start"})},
                                         {"scenes/Base.json", RecorderScene({"a", "b"})},
                                         {"scenes/Bad.json", R"({"objects": [{"id": "x", "components": [
                                                                  {"type": "Recorder", "fields": {"Labl": 1}}]}]})"}}))) {
        // Filled after the manager is built, so the manager has to see this settings object rather
        // than an early copy. Slot 2 is empty, slot 3 has a misspelt field, and slot 4 names a
        // file that the source lacks.
        settings.Scenes = {"scenes/Start.json", "scenes/Base.json", "", "scenes/Bad.json",
                           "scenes/Missing.json"};
    }

    // The first frame ends with the swap and the second runs the OnStart hooks. Clearing
    // afterwards leaves only the calls that the test itself causes.
    void StartIn(int buildIndex) {
        scenes.LoadScene(buildIndex);
        Frames(2);
        Calls().clear();
    }
};

TEST_F(SceneLoading, ReplacesTheSceneAtTheEndOfTheFrame) {
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), -1);
    StartIn(0);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 0);
    ASSERT_TRUE(scenes.LoadScene(1));
    EXPECT_NE(At("start"), nullptr);  // nothing happens inside the call
    Frames(1);
    EXPECT_EQ(At("start"), nullptr);
    EXPECT_NE(At("a/Child"), nullptr);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
    // The old scene's save hooks run first; then the new scene comes alive, every OnCreate before any
    // OnStart.
    EXPECT_EQ(Calls(),
              (Texts{"start.OnDisable", "start.child.OnDisable", "start.OnDestroy", "start.child.OnDestroy",
                     "a.OnCreate", "a.child.OnCreate", "a.OnEnable", "a.child.OnEnable", "b.OnCreate",
                     "b.child.OnCreate", "b.OnEnable", "b.child.OnEnable"}));
    // OnStart belongs to the next frame, so it is checked apart from the swap.
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Texts{"a.OnStart", "a.child.OnStart", "b.OnStart", "b.child.OnStart"}));
}

TEST_F(SceneLoading, KeepsPersistentObjects) {
    StartIn(0);
    GameObject& service = Make("Service");
    service.AddComponent<testing::Recorder>().Label = "service";
    world.MarkPersistent(service);
    Calls().clear();
    scenes.LoadScene(1);
    Frames(1);
    EXPECT_NE(At("Service"), nullptr);
    // Being found again is not enough: the object must come through the swap without being
    // switched off on the way.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "service.OnDisable"), 0);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "service.OnDestroy"), 0);
}

TEST_F(SceneLoading, ReloadsTheActiveSceneByItsBuildIndex) {
    StartIn(1);
    scenes.LoadScene(scenes.ActiveSceneBuildIndex());
    Frames(1);
    EXPECT_NE(At("a"), nullptr);
    // A load that did nothing would also leave an "a" in the world; exactly one destroy and one
    // create prove the reload.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a.OnDestroy"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a.OnCreate"), 1);
}

TEST_F(SceneLoading, HoldsABackgroundLoadAtNinetyPercentUntilAllowed) {
    StartIn(0);
    std::shared_ptr<SceneLoadOperation> load = scenes.LoadSceneAsync(1);
    // Has to be set before the next frame ends, because a load that is not held completes there.
    load->AllowSceneActivation = false;
    EXPECT_FALSE(load->IsDone());
    Frames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(At("start"), nullptr);  // the current scene keeps running meanwhile
    // While the load is held, no hook may run: the old scene is not torn down and no object of the
    // new one is created.
    EXPECT_TRUE(Calls().empty());

    load->AllowSceneActivation = true;
    EXPECT_NE(At("start"), nullptr);  // activation waits for the end of a frame
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(At("start"), nullptr);
    EXPECT_NE(At("b"), nullptr);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
}

TEST_F(SceneLoading, AnUnheldBackgroundLoadCompletesAtTheFirstFrameEnd) {
    std::shared_ptr<SceneLoadOperation> load = scenes.LoadSceneAsync(0);
    EXPECT_EQ(load->Progress(), 0.0f);
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(At("start"), nullptr);
}

TEST_F(SceneLoading, RefusesIndicesWithoutAScene) {
    StartIn(0);
    // Below the table, its empty slot, the first index past its five entries, and far beyond.
    for (int index : {-1, 2, 5, 1000}) {
        LogCapture log;
        EXPECT_FALSE(scenes.LoadScene(index));
        // Checked before the background call, so the message can only come from LoadScene.
        EXPECT_TRUE(log.Contains("There is no scene at build index " + std::to_string(index)));
        std::shared_ptr<SceneLoadOperation> load = scenes.LoadSceneAsync(index);
        // A refused background load still returns an operation, already done and failed, so a
        // caller waiting on it does not hang.
        EXPECT_TRUE(load->IsDone());
        EXPECT_TRUE(load->Failed());
    }
    // Gives a wrongly queued load the chance to show itself.
    Frames(1);
    EXPECT_NE(At("start"), nullptr);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SceneLoading, KeepsTheCurrentSceneWhenTheNewOneIsBad) {
    StartIn(0);
    // These slots do have a path, so the failure only appears when the file is read.
    for (int index : {3, 4}) {
        LogCapture log;
        std::shared_ptr<SceneLoadOperation> load = scenes.LoadSceneAsync(index);
        Frames(2);
        EXPECT_TRUE(load->Failed());
        EXPECT_NE(At("start"), nullptr);
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 0);
        // The new scene must be found good before the old one is taken down; otherwise disable and
        // destroy calls would be listed here.
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(log.Contains(index == 3 ? "scenes/Bad.json:2: x: Recorder.Labl: unknown field of Recorder"
                                            : "there is no file scenes/Missing.json"))
            << index;
    }
}

}  // namespace
}  // namespace halvorn
