/*
 * Checks how a due animation event reaches the components of the animator's object: first as a
 * call of the named operation, then through the OnAnimationEvent hook. Receivers write down what
 * they hear with the frame number, and these lists are compared with the expected ones. One test
 * leaves the operation without a receiver, and another lets a receiver stop, swap or destroy the
 * animator in the middle of a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimatorTest.h"

namespace halvorn {
namespace {

using Texts = std::vector<std::string>;

// Hears animation events only through the hook every component has.
class HookListener : public Component {
public:
    Texts Names;
    void OnAnimationEvent(std::string_view name) override { Names.emplace_back(name); }
};

class AnimatorDispatch : public testing::AnimatorTest {};

TEST_F(AnimatorDispatch, CallsTheNamedOperationOnEveryComponentThatHasItWithTheEventsArgument) {
    AnimatorController* controller = Controller("Charge", R"({
        "States": [{"Name": "Charge", "Length": 1, "Events": [
            {"Time": 0.125, "Operation": "SetDamage", "Argument": 2.5},
            {"Time": 0.25, "Operation": "SetDamage", "Argument": 3},
            {"Time": 0.375, "Operation": "Shout", "Argument": "charge"},
            {"Time": 0.4375, "Operation": "HitBegin"}]}]})");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Animator& animator = Animate(controller);
    auto& second = animator.GetGameObject().AddComponent<testing::AnimationReceiver>();
    // Sixteen frames are 0.5 s, half of the clip. An event's frame is its time * 32, so 0.4375 s
    // gives frame 14. The whole number 3 in the content must arrive as a float like 2.5 does.
    AnimFrames(16);
    const Texts expected = {"SetDamage(2.5)@4", "~SetDamage@4", "SetDamage(3)@8", "~SetDamage@8",
                            "Shout(charge)@12", "~Shout@12",    "HitBegin@14",    "~HitBegin@14"};
    EXPECT_EQ(ReceiverOf(animator).Heard, expected);
    EXPECT_EQ(second.Heard, expected);
}

TEST_F(AnimatorDispatch, AnOperationMissingOnTheObjectIsLoggedOnceAndTheHookStillHearsIt) {
    AnimatorController* controller = Controller("Swing", R"({
        "States": [{"Name": "Swing", "Length": 0.25, "Loop": true, "Events": [{"Time": 0.125, "Operation": "HitBegin"}]}]})");
    // Built by hand because Animate would add an AnimationReceiver, which has HitBegin. Loading
    // still accepts the event, since the operation exists on a registered type.
    GameObject& body = Make("Body");
    auto& hook = body.AddComponent<HookListener>();
    body.AddComponent<Animator>().SetController(controller);
    LogCapture log;
    // 24 frames are 0.75 s, three loops of 0.25 s, with the event due in frames 4, 12 and 20. The
    // hook hears all three, but the warning comes once.
    AnimFrames(24);
    EXPECT_EQ(hook.Names, (Texts{"HitBegin", "HitBegin", "HitBegin"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Animation event HitBegin of anim/Swing has no receiver on this object"));
}

TEST_F(AnimatorDispatch, AReceiverThatStopsTheAnimatorEndsTheFrameAndNothingFiresTwice) {
    AnimatorController* controller = Controller("Attack", R"({
        "States": [{"Name": "Attack", "Length": 0.5, "Events": [
            {"Time": 0.125, "Operation": "HitBegin"}, {"Time": 0.25, "Operation": "HitEnd"}]}]})");
    AnimatorController* rest = Controller("Rest", R"({"States": [{"Name": "Rest", "Loop": true}]})");
    struct Case {
        const char* Name;
        std::function<void(Animator&)> Stop;
        std::function<void(Animator&)> Resume;  // none: the object is gone
        Texts Heard;
    };
    const std::vector<Case> cases = {
        {"disabled",
         [](Animator& a) { a.SetEnabled(false); },
         [](Animator& a) { a.SetEnabled(true); },
         {"HitBegin", "HitEnd"}},
        {"frozen",
         [](Animator& a) { a.Speed = 0.0f; },
         [](Animator& a) { a.Speed = 1.0f; },
         {"HitBegin", "HitEnd"}},
        {"swapped", [&](Animator& a) { a.SetController(rest); }, [](Animator&) {}, {"HitBegin"}},
        {"destroyed", [](Animator& a) { a.GetWorld().Destroy(a.GetGameObject()); }, nullptr, {"HitBegin"}},
    };
    for (const Case& c : cases) {
        // Lives outside the receiver so that it can still be read in the destroyed case. HitBegin
        // is noted before WhenHit runs, so the entry is there even when the callback destroys the
        // object.
        Texts journal;
        Animator& animator = Animate(controller, c.Name);
        ReceiverOf(animator).Journal = &journal;
        ReceiverOf(animator).WhenHit = [&animator, &c](testing::AnimationReceiver&) { c.Stop(animator); };
        Frames(1, 0.3125f);  // both events are due in this frame
        EXPECT_EQ(journal, Texts{"HitBegin"}) << c.Name;
        // An empty Resume also keeps the code from touching the animator reference after its
        // object was destroyed.
        if (c.Resume) {
            c.Resume(animator);
            Frames(1, 0.3125f);
            world.Destroy(animator.GetGameObject());
        }
        // One more frame after the object is gone shows that nothing is called late.
        Frames(1);
        EXPECT_EQ(journal, c.Heard) << c.Name;
    }
}

}  // namespace
}  // namespace halvorn
