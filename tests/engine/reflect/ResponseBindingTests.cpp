/*
 * Lists of calls written in scene JSON are bound to objects, components and data assets, then
 * fired from code. Bind loads a scene whose sampler owns the list, Invoke runs the entries, and
 * the test components record what reached them. Faults in the text are reported while loading, so
 * a list that was bound has entries matching their operations. Later tests cover targets and
 * arguments that vanish after binding, and a list that sets itself off again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/TransformRef.h"
#include "game/framework/Vector3Ref.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Calls;
using testing::Sampler;
using Texts = std::vector<std::string>;

class ResponseBinding : public testing::ContentTest {
protected:
    ResponseBinding() {
        // The assets must exist before Bind loads a scene that points at them. References leave
        // out the folder "data" and the extension: data/events/BossDied.json is
        // "asset:events/BossDied".
        Library({{"data/events/BossDied.json", R"({"type": "GameEvent"})"},
                 {"data/player/IsAlive.json", R"({"type": "BoolRef"})"},
                 {"data/player/Fill.json", R"({"type": "Float01Ref"})"},
                 {"data/player/Offset.json", R"({"type": "Vector3Ref"})"},
                 {"data/player/Body.json", R"({"type": "TransformRef"})"}});
    }

    // A sampler whose OnUse list is `calls`, beside a gate "door" (label "door") and a lift.
    ResponseList* Bind(const std::string& calls) {
        Scene(R"([{"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": {"OnUse": )" + calls +
              R"(}}]},
                  {"id": "door", "name": "Door", "components": [{"type": "Gate", "fields": {"Label": "door"}}]},
                  {"id": "lift", "name": "Lift", "components": [{"type": "Lift"}]}])");
        // Null when the scene was refused, so callers assert on the report and the pointer before
        // they fire. The list lives inside the component, and the pointer is good only as long as
        // that component.
        Sampler* sampler = Get<Sampler>("S");
        return sampler ? &sampler->OnUse : nullptr;
    }
};

TEST_F(ResponseBinding, FiresInOrderWithTheirArguments) {
    // "#door/Gate" names an object by id and then a component on it by type. The last entry asks
    // for Mechanism and reaches the Lift, so a base type finds the derived component.
    ResponseList* list = Bind(R"([
        {"target": "#door/Gate", "op": "Open"},
        {"target": "#door/Gate", "op": "SetOpen", "arg": false},
        {"target": "#door/Gate", "op": "SetCount", "arg": -3},
        {"target": "#door/Gate", "op": "SetSpeed", "arg": 2.5},
        {"target": "#door/Gate", "op": "SetSpeed", "arg": 2},
        {"target": "#door/Gate", "op": "Say", "arg": "打开"},
        {"target": "#door/Gate", "op": "SetMoment", "arg": "FirstFrame"},
        {"target": "#door/Gate", "op": "UseEvent", "arg": "asset:events/BossDied"},
        {"target": "#door/Gate", "op": "Follow", "arg": "#lift"},
        {"target": "#door/Gate", "op": "Flick", "arg": {"Tint": "#FF0000", "Times": 3, "Seconds": 0.5}},
        {"target": "#lift/Mechanism", "op": "Stop"}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    ASSERT_NE(list, nullptr);
    // The arguments were checked and converted during the load. SetSpeed takes 2.5 as well as the
    // whole number 2, and the member name "FirstFrame" arrives as its value 2.
    list->Invoke();
    EXPECT_EQ(Calls(), (Texts{"door.Open", "door.SetOpen(false)", "door.SetCount(-3)", "door.SetSpeed(2.5)",
                              "door.SetSpeed(2)", "door.Say(打开)", "door.SetMoment(2)",
                              "door.UseEvent(events/BossDied)", "door.Follow(Lift)",
                              "door.Flick(#FF0000,3,0.5)", "Lift.Stop"}));
}

TEST_F(ResponseBinding, CallsTheBuiltInsOfObjectsComponentsAndAssets) {
    int raised = 0;
    // The counter shows that Raise reached the event's real subscribers. It is captured by
    // reference and is still in scope when the list fires.
    world.Assets().Find<GameEvent>("events/BossDied")->OnEventRaised.Subscribe([&] { ++raised; });
    // These operations belong to the engine's and game's own types and not to the test components,
    // so the results are read from the objects and not from Calls.
    ResponseList* list = Bind(R"([
        {"target": "#lift", "op": "SetActive", "arg": false},
        {"target": "#door/Gate", "op": "SetEnabled", "arg": false},
        {"target": "asset:player/IsAlive", "op": "SetValue", "arg": true},
        {"target": "asset:player/Fill", "op": "SetValue", "arg": 7},
        {"target": "asset:player/Offset", "op": "SetValue", "arg": [1, 2, 3]},
        {"target": "asset:player/Body", "op": "SetValue", "arg": "#door"},
        {"target": "asset:events/BossDied", "op": "Raise"}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    list->Invoke();
    EXPECT_FALSE(At("Lift")->ActiveSelf());
    EXPECT_FALSE(Get<testing::Gate>("Door")->Enabled());
    EXPECT_TRUE(world.Assets().Find<BoolRef>("player/IsAlive")->Value());
    // The 7 from the content is cut to the upper bound 1.
    EXPECT_EQ(world.Assets().Find<Float01Ref>("player/Fill")->Value(), 1.0f);  // a fraction stays a fraction
    EXPECT_EQ(world.Assets().Find<Vector3Ref>("player/Offset")->Value().z, 3);
    // The argument "#door" names an object, while the asset holds a transform, so binding has to
    // pick the object's transform.
    EXPECT_EQ(world.Assets().Find<TransformRef>("player/Body")->Value(), &At("Door")->GetTransform());
    EXPECT_EQ(raised, 1);
}

// Each faulty call must be refused during the load and not when it fires. The cases cover the
// argument, the operation name, the target and the keys of the call itself.
TEST_F(ResponseBinding, ChecksEachArgumentAgainstItsOperation) {
    struct Case {
        const char* Call;
        const char* Expected;
    };
    const Case cases[] = {
        {R"({"target": "#door/Gate", "op": "Open", "arg": 1})", "Open takes no argument"},
        {R"({"target": "#door/Gate", "op": "SetOpen"})", "SetOpen needs an argument (bool)"},
        {R"({"target": "#door/Gate", "op": "SetOpen", "arg": "yes"})", "expected true or false, got \"yes\""},
        {R"({"target": "#door/Gate", "op": "SetCount", "arg": 1.5})", "expected a whole number, got 1.5"},
        {R"({"target": "#door/Gate", "op": "SetSpeed", "arg": "fast"})", "expected a number"},
        {R"({"target": "#door/Gate", "op": "SetMoment", "arg": "Later"})",
         "\"Later\" is no member of SetTime"},
        {R"({"target": "#door/Gate", "op": "UseEvent", "arg": "asset:player/IsAlive"})",
         "\"asset:player/IsAlive\" is BoolRef, not GameEvent"},
        {R"({"target": "#door/Gate", "op": "Follow", "arg": "#nowhere"})", "no object has the id 'nowhere'"},
        {R"({"target": "#door/Gate", "op": "Flick", "arg": {"Times": "3"}})",
         "Sampler.OnUse[1].Times: expected a whole number, got \"3\""},
        {R"({"target": "#door/Gate", "op": "Opne"})", "Gate has no operation 'Opne'"},
        {R"({"target": "#door/Lift", "op": "Stop"})", "object 'Door' has no Lift"},
        {R"({"target": "#door/Nothing", "op": "Stop"})", "unknown component type 'Nothing'"},
        {R"({"target": "#ghost/Gate", "op": "Open"})", "no object has the id 'ghost'"},
        {R"({"target": "asset:events/Nope", "op": "Raise"})", "no data asset events/Nope"},
        {R"({"target": "door", "op": "Open"})", "expected \"asset:path\" or \"template:path\""},
        {R"({"target": "#door/Gate"})", "a call needs an \"op\""},
        {R"({"target": "#door/Gate", "op": "Open", "when": 1})", "unknown key 'when' in a call"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Call);
        report.Clear();
        // Clears away what an earlier case may have loaded, so that the ids in the new scene can't
        // meet old objects.
        world.UnloadScene();
        // A good call goes first, which puts the faulty one at index 1. A report that always said
        // 0 would fail.
        Bind(std::string("[{\"target\": \"#door/Gate\", \"op\": \"Open\"}, ") + c.Call + "]");
        // An assertion, since front() on an empty list of problems is undefined.
        ASSERT_FALSE(report.Empty());
        // The file, the object, the field with the entry's index, and what is wrong.
        const std::string text = report.Problems().front().ToString();
        EXPECT_NE(text.find("scenes/Test.json:"), std::string::npos) << text;
        EXPECT_NE(text.find(": S: Sampler.OnUse[1]"), std::string::npos) << text;
        // Where the fault lies is read from the first problem, while the reason may stand in any
        // of them.
        EXPECT_TRUE(report.Contains(c.Expected)) << report.ToString();
    }
}

TEST_F(ResponseBinding, SkipsTargetsThatAreGone) {
    ResponseList* list = Bind(R"([{"target": "#door/Gate", "op": "DestroySelf"},
                                  {"target": "#door/Gate", "op": "Open"},
                                  {"target": "#lift/Mechanism", "op": "Stop"}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // Destroying takes effect at the end of the frame, so the door still answers Open in this
    // first run.
    list->Invoke();
    Frames(1);  // the door is freed at the end of the frame
    // Both door entries are now passed over without stopping the list, so only the lift is called
    // again.
    list->Invoke();
    EXPECT_EQ(Calls(), (Texts{"door.DestroySelf", "door.Open", "Lift.Stop", "Lift.Stop"}));
}

// A lost argument is treated differently from a lost target: the call is still made, with nothing
// in place of the object, so an operation that takes an object must cope with none.
TEST_F(ResponseBinding, AnArgumentWhoseObjectIsGoneArrivesAsNone) {
    ResponseList* list = Bind(R"([{"target": "#door/Gate", "op": "Follow", "arg": "#lift"}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    world.Destroy(*At("Lift"));
    Frames(1);
    list->Invoke();
    EXPECT_EQ(Calls(), Texts{"door.Follow(none)"});
}

TEST_F(ResponseBinding, AListThatFiresItselfIsStopped) {
    Library({{"data/events/Loop.json", R"({"type": "GameEvent"})"}});
    // The listener answers the event by raising the same event, which calls the listener again.
    // Unless the inner round is refused, this would recurse until the stack runs out.
    Scene(R"([{"id": "l", "name": "Listener", "components": [{"type": "GameEventListener", "fields": {
                 "Event": "asset:events/Loop", "Response": [{"target": "asset:events/Loop", "op": "Raise"}]}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // Has to exist before the event is raised, as the message is written during that call.
    LogCapture log;
    world.Assets().Find<GameEvent>("events/Loop")->Raise();
    EXPECT_TRUE(log.Contains("fired itself"));
}

}  // namespace
}  // namespace halvorn
