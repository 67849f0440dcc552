/*
 * Loads the civilian's real templates and data from the source tree and checks that they work as
 * content: start-up states, the debug operation that changes a state, and the mining clip's sound.
 * The fixture registers the game's types and loads the shared library once, then each test adds a
 * small scene written in JSON. State changes are read a frame or two after they are requested. Bad
 * arguments are tried both in scene content and through the inspector's caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioDevice.h"
#include "engine/devui/OperationCaller.h"
#include "engine/services/ServiceSlot.h"
#include "game/RegisterGameTypes.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianStates.h"
#include "game/framework/DelayedFunctions.h"
#include "game/framework/SoundIds.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn::testing {
namespace {

// Joined into one text, so a failed check can print each problem and the tests can search for a
// word in it.
std::string Problems(const ContentReport& report) {
    std::string text;
    for (const ContentProblem& problem : report.Problems()) text += problem.ToString() + "\n";
    return text;
}

// The file as the game reads it. The project's layer names are not loaded here, so the civilian's layer
// is given by its number in project.json.
ContentFile SourceFile(const std::string& path) {
    // A file that cannot be opened gives empty text rather than an error here. The returned path
    // leaves out the source folder and assets/, as the game's own content paths do.
    std::ifstream file(std::string(HALVORN_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    const std::string layerName = "\"layer\": \"Civilian\"";
    // Replaces just the first match, and only with this exact spacing; text without it passes
    // through unchanged.
    if (const size_t at = content.find(layerName); at != std::string::npos)
        content.replace(at, layerName.size(), "\"layer\": 11");
    return {path, content};
}

class CivilianContent : public ContentSceneTest {
protected:
    CivilianContent() : ContentSceneTest("scenes/Civilians.json") {
        // Types come first, because the templates loaded next name their components by type.
        RegisterGameTypes(registry);
        LoadLibrary(
            {SourceFile("templates/civilians/Civilian.json"),
             SourceFile("templates/civilians/CivilianCaptive.json"),
             SourceFile("data/civilians/Civilian.json"), SourceFile("data/civilians/anim/Civilian.json"),
             SourceFile("data/base/CurrentBaseLevel.json"), SourceFile("data/player/IsPlayerAlive.json")});
    }

    // The result is dereferenced unchecked, so the name must belong to a civilian in the loaded
    // scene.
    CivilianAIController& Civilian(const char* name) { return *Find<CivilianAIController>(name); }
};

TEST_F(CivilianContent, TheCaptiveIsTheCivilianWithFearOnAwakeAndBothStartUpFromContent) {
    Load(R"([
        {"id": "free", "template": "template:civilians/Civilian", "name": "Free", "position": [4, 0, 0]},
        {"id": "captive", "template": "template:civilians/CivilianCaptive", "name": "Captive"}])");

    // Read before time moves, so this is the value from the content and not the effect of a
    // start-up.
    EXPECT_FALSE(Civilian("Free").FearOnAwake);
    EXPECT_TRUE(Civilian("Captive").FearOnAwake);
    EXPECT_EQ(world.FindObject("Captive")->Layer(), world.FindObject("Free")->Layer());
    Seconds(0.2f);
    EXPECT_TRUE(Civilian("Captive").CurrentStateIs(CivilianStates::Fear));
    EXPECT_TRUE(Civilian("Captive").IsActive());
    EXPECT_TRUE(world.FindObject("Captive")->GetTransform().Find("HelpSign")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Civilian("Free").IsActive()) << "a plain civilian waits for whoever made it";
}

// Two DelayedFunctions objects carry the same operation, one with a state's name and one with its
// number, and the test fires them by hand. The number 3 has to stay FindWorkArea's value for this
// to hold.
TEST_F(CivilianContent, DebugChangeStateTakesAStateByNameOrByNumberAndRefusesOneThatIsNone) {
    Load(R"([
        {"id": "captive", "template": "template:civilians/CivilianCaptive", "name": "Captive"},
        {"id": "byName", "name": "ByName", "components": [{"type": "DelayedFunctions", "fields": {"DelayedEvent": [
            {"target": "#captive/CivilianAIController", "op": "DebugChangeState", "arg": "Freedom"}]}}]},
        {"id": "byNumber", "name": "ByNumber", "components": [{"type": "DelayedFunctions", "fields": {"DelayedEvent": [
            {"target": "#captive/CivilianAIController", "op": "DebugChangeState", "arg": 3}]}}]}])");

    Seconds(0.2f);
    Find<DelayedFunctions>("ByName")->Event();
    Frames(2);
    EXPECT_TRUE(Civilian("Captive").CurrentStateIs(CivilianStates::Freedom));
    Find<DelayedFunctions>("ByNumber")->Event();
    Frames(2);
    EXPECT_TRUE(Civilian("Captive").CurrentStateIs(CivilianStates::FindWorkArea));

    // The faulty scene gets its own loader and report, so its problems can be counted. Both
    // arguments are refused while loading, without the event being fired: "Asleep" names no state
    // and 8 is no state's number, one problem each.
    ContentReport refused;
    ContentLoader(world, registry)
        .LoadScene({"scenes/Refused.json", R"({"objects": [
        {"id": "other", "template": "template:civilians/Civilian", "name": "Other"},
        {"id": "bad", "name": "Bad", "components": [{"type": "DelayedFunctions", "fields": {"DelayedEvent": [
            {"target": "#other/CivilianAIController", "op": "DebugChangeState", "arg": "Asleep"},
            {"target": "#other/CivilianAIController", "op": "DebugChangeState", "arg": 8}]}}]}]})"},
                   refused);
    const std::string problems = Problems(refused);
    EXPECT_EQ(refused.Problems().size(), 2u) << problems;
    EXPECT_NE(problems.find("Asleep"), std::string::npos) << problems;
    EXPECT_NE(problems.find("CivilianStates"), std::string::npos) << problems;
}

TEST_F(CivilianContent, TheInspectorsButtonChangesACiviliansStateAndRefusesOneThatIsNone) {
    Load(R"([{"id": "captive", "template": "template:civilians/CivilianCaptive", "name": "Captive"}])");
    Seconds(0.2f);
    CivilianAIController& captive = Civilian("Captive");
    OperationCaller caller(registry, world.Assets());

    // The argument is JSON text, so a string carries its own quotes inside the C++ literal.
    ASSERT_TRUE(caller.Call(captive.Handle(), "DebugChangeState", "\"Freedom\"").ok());
    Frames(2);
    EXPECT_TRUE(captive.CurrentStateIs(CivilianStates::Freedom));
    const Status refused = caller.Call(captive.Handle(), "DebugChangeState", "\"Asleep\"");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("Asleep"), std::string::npos) << refused.error();
    // The accepted change showed after two frames, so the same wait shows that the refused one
    // left nothing pending.
    Frames(2);
    EXPECT_TRUE(captive.CurrentStateIs(CivilianStates::Freedom));
}

TEST_F(CivilianContent, TheMiningClipStrikesAtHalfTimeWhileThePickaxeIsOut) {
    RecordingAudioDevice audio;
    // Declared after the recorder, so it is destroyed first and the service never points at a dead
    // device.
    ScopedService<AudioDevice> useAudio{audio};
    Load(R"([{"id": "miner", "template": "template:civilians/Civilian", "name": "Miner"}])");
    Seconds(0.2f);
    CivilianAnimator& animator = *Find<CivilianAnimator>("Miner");
    const GameObject& pickaxe = world.FindObject("Miner")->GetTransform().Find("Pickaxe")->GetGameObject();
    // Counts afresh on each call and by sound id, so other sounds do not matter.
    const auto strikes = [&] {
        return std::count_if(audio.Sounds.begin(), audio.Sounds.end(), [](const auto& sound) {
            return sound.Id == static_cast<int32_t>(SoundId::Mining);
        });
    };
    EXPECT_FALSE(pickaxe.ActiveSelf());
    animator.SetMiningAnimation(true);
    EXPECT_TRUE(pickaxe.ActiveSelf());
    // The clip lasts 1 s and strikes at 0.5 s: none by 0.4 s, one by 0.6 s, and the second at 1.5
    // s, before the check at 1.6 s.
    Seconds(0.4f);
    EXPECT_EQ(strikes(), 0);
    Seconds(0.2f);
    EXPECT_EQ(strikes(), 1);
    Seconds(1.0f);
    EXPECT_EQ(strikes(), 2) << "the clip loops once a second";
    animator.SetMiningAnimation(false);
    EXPECT_FALSE(pickaxe.ActiveSelf());
    // Two loops' worth of time, in which a clip still running would have struck again.
    Seconds(2.0f);
    EXPECT_EQ(strikes(), 2);
}

}  // namespace
}  // namespace halvorn::testing
