/*
 * An animation event is sent by name to one object, and the tests check how many components took
 * it, in which order, and with which argument. Dispatch looks the operation up through the
 * registry and returns the number of receivers, while the test components record their calls for
 * Calls to read back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/reflect/AnimationEvents.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Calls;
using Texts = std::vector<std::string>;

class AnimationEvents : public testing::ContentTest {
protected:
    GameObject& body = Make("Body");

    AnimationEvents() {
        // Two gates with a lift between them: the labels tell the gates apart and show that calls
        // follow the order of the components.
        body.AddComponent<testing::Gate>().Label = "first";
        body.AddComponent<testing::Lift>();
        body.AddComponent<testing::Gate>().Label = "second";
    }
};

TEST_F(AnimationEvents, GoToEveryComponentThatOffersTheOperation) {
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "Open"), 2);
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "Stop"), 1);  // declared by the lift's base
    EXPECT_EQ(Calls(), (Texts{"first.Open", "second.Open", "Lift.Stop"}));
}

TEST_F(AnimationEvents, CarryTheirArgument) {
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "SetSpeed", OperationArgument{1.5f}), 2);
    // A whole number is accepted where the operation takes a float, and arrives as 3.
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "SetSpeed", OperationArgument{int32_t{3}}), 2);
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "Say", OperationArgument{std::string("hi")}), 2);
    EXPECT_EQ(Calls(), (Texts{"first.SetSpeed(1.5)", "second.SetSpeed(1.5)", "first.SetSpeed(3)",
                              "second.SetSpeed(3)", "first.Say(hi)", "second.Say(hi)"}));
}

TEST_F(AnimationEvents, ThatNobodyTakesAreLogged) {
    LogCapture log;
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "Jump"), 0);
    EXPECT_TRUE(log.Contains("Animation event Jump has no receiver"));
    // The name is known here but a string can't serve as a bool, so it counts as no receiver, and
    // the log gives another reason than for an unknown name.
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "SetOpen", OperationArgument{std::string("yes")}), 0);
    EXPECT_TRUE(log.Contains("does not carry the bool argument"));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AnimationEvents, StopAtAReceiverThatDestroysTheObject) {
    // The second gate offers the operation too and the object lives until the end of the frame,
    // yet dispatch stops after the first call and returns 1.
    EXPECT_EQ(DispatchAnimationEvent(registry, body, "DestroySelf"), 1);
    Frames(1);
    EXPECT_EQ(Calls(), Texts{"first.DestroySelf"});
}

}  // namespace
}  // namespace halvorn
