/*
 * Checks that game components and data assets can be looked up by name in the type registry and
 * built from JSON scenes and library files. The fixture registers the types, a test-only process
 * among them, and loads a small asset library before a test body runs. The tests then go from the
 * bare type tables to whole chains, in which an event, an asset and an observer drive one another
 * with nothing but content linking them.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "game/RegisterGameTypes.h"
#include "game/framework/EventRaiser.h"
#include "game/framework/GameEvent.h"
#include "game/framework/GameEventListener.h"
#include "game/framework/IntRef.h"
#include "game/framework/ProcessCore.h"
#include "game/framework/TransformRef.h"
#include "game/framework/ValueObserver.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

// A timed process as game systems write them: its table starts with ProcessCore's.
class Smelter : public ProcessCore {
public:
    int Batches = 1;
    // Left out of Reflect, so content cannot set it; it only counts finished runs for the test.
    int Completed = 0;

    static void Reflect(TypeBuilder<Smelter>& builder) {
        // Base brings in ProcessCore's entries, which is how a Smelter in JSON can set
        // ProcessingDuration and answer StartProcessing. Without it only Batches would be known.
        builder.Base<ProcessCore>().Field("Batches", &Smelter::Batches);
    }

protected:
    // Calling ready at once leaves no start-up phase, so the run lasts just ProcessingDuration.
    void OnProcessStart(std::function<void()> ready) override { ready(); }
    void OnProcess() override {}
    void OnProcessEnd() override { ++Completed; }
};

class FrameworkContent : public testing::ContentSceneTest {
protected:
    FrameworkContent() : ContentSceneTest("scenes/Framework.json") {
        RegisterGameTypes(registry);
        registry.Register<Smelter>("Smelter");
        // Scenes name these assets without the leading data/ and the .json ending:
        // data/base/Level.json becomes asset:base/Level. Level starts at 1, below the threshold
        // its observer uses later.
        LoadLibrary({{"data/events/BossDied.json", R"({"type": "GameEvent"})"},
                     {"data/base/Level.json", R"({"type": "IntRef", "fields": {"Value": 1}})"},
                     {"data/player/Body.json", R"({"type": "TransformRef"})"}});
    }
};

TEST_F(FrameworkContent, KnowsEveryFrameworkTypeByItsClassName) {
    testing::TypeOperations components;
    for (const char* name :
         {"ValueObserver", "ValueSetter", "GameEventListener", "EventRaiser", "DelayedFunctions",
          "OnEnableDelayedEventRaiser", "FpsLimiter", "SaveKeyManager"})
        components.push_back({name, {{"SetEnabled", "bool"}}});
    // A fatal failure inside a helper only leaves that helper, so the wrapper is needed to stop
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(registry, components));
    // ProcessCore is expected to be abstract: content can use only types derived from it, such as
    // Smelter.
    ASSERT_NO_FATAL_FAILURE(
        testing::ExpectAbstractComponents(registry, {{"ProcessCore", {{"SetEnabled", "bool"}}}}));
    for (const char* name : {"BoolRef", "IntRef", "FloatRef", "Float01Ref", "Vector2Ref", "Vector3Ref",
                             "TransformRef", "UpgradableSoRef", "GameEvent"}) {
        const TypeInfo* type = registry.Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Kind(), TypeKind::DataAsset) << name;
    }
    // ProcessingDuration is declared by ProcessCore, so finding it through Smelter shows that the
    // lookup covers the base table.
    EXPECT_NE(registry.Find("Smelter")->FindField("ProcessingDuration"), nullptr);
    EXPECT_NE(registry.Find("GameEvent")->FindOperation("Raise"), nullptr);
}

TEST_F(FrameworkContent, ListenersObserversAndSettersWireUpFromContent) {
    Load(R"([
        {"id": "player", "name": "Player", "components": [
            {"type": "ValueSetter", "fields": {"Reference": "asset:player/Body", "TransformValue": "#player"}},
            {"type": "ValueObserver", "fields": {"Reference": "asset:base/Level", "WaitUntilStart": false,
                "HasCondition": true, "ResponseIfNumberComparison": "GreaterThan", "CompareToValueInt": 4,
                "OnReferenceChanged": [{"target": "#flag", "op": "SetActive", "arg": true}]}}]},
        {"id": "flag", "name": "Flag", "active": false},
        {"id": "listener", "name": "Listener", "components": [
            {"type": "GameEventListener", "fields": {"Event": "asset:events/BossDied",
                "Response": [{"target": "asset:base/Level", "op": "SetValue", "arg": 5}]}}]}])");
    GameObject* player = world.FindObject("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Asset<TransformRef>("player/Body")->Value(), &player->GetTransform());
    // The flag is loaded inactive and FindObject does not return inactive objects, so null here
    // and non-null below shows that it was switched on.
    EXPECT_EQ(world.FindObject("Flag"), nullptr);
    // Raise makes the listener write 5 to Level; the observer finds 5 greater than 4 and activates
    // the flag. The chain finishes inside this call, as no frame is run before the checks.
    Asset<GameEvent>("events/BossDied")->Raise();
    EXPECT_EQ(Asset<IntRef>("base/Level")->Value(), 5);
    EXPECT_NE(world.FindObject("Flag"), nullptr);
}

TEST_F(FrameworkContent, ProcessesChainTheirBaseTable) {
    // The button addresses the smelter's component as ProcessCore, its base class, and still
    // reaches the Smelter.
    Load(R"([{"id": "smelter", "name": "Smelter", "components": [
                 {"type": "Smelter", "fields": {"ProcessingDuration": 0.5, "Batches": 3}}]},
              {"id": "button", "name": "Button", "components": [{"type": "EventRaiser", "fields": {
                 "Type": "FirstFrame", "HalvornEvent": false, "UseResponseList": true,
                 "UEvent": [{"target": "#smelter/ProcessCore", "op": "StartProcessing"}]}}]}])");
    Smelter* smelter = world.FindFirstObjectOfType<Smelter>();
    ASSERT_NE(smelter, nullptr);
    EXPECT_EQ(smelter->ProcessingDuration, 0.5f);
    EXPECT_EQ(smelter->Batches, 3);
    Frames(1);
    EXPECT_TRUE(smelter->IsWorking());
    // 0.6 seconds is past the duration of 0.5 but too short for a second full run, so exactly one
    // completion is expected.
    Seconds(0.6f);
    EXPECT_EQ(smelter->Completed, 1);
}

}  // namespace
}  // namespace halvorn
