/*
 * Tests an event's list of subscribers: who is called, in what order, and what happens when the
 * list changes during a call. Listeners are components that append their tag and the value to one
 * shared list, so a single comparison checks both the order and the number of calls. Subscriptions
 * are removed by owner and method, by token, by clearing, or by the death of the owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class Listener : public Component {
public:
    std::vector<std::string>* Out = nullptr;
    std::string Tag;
    void Heard(int value) { Out->push_back(Tag + std::to_string(value)); }
    void Other(int value) { Out->push_back(Tag + "other" + std::to_string(value)); }
};

class Events : public testing::WorldTest {
protected:
    std::vector<std::string> heard;
    Event<int> changed;
    // Hides the fixture's own Make, hence the qualified call inside. The tag is moved last because
    // it names the object first.
    Listener& Make(std::string tag) {
        Listener& listener = WorldTest::Make(tag).AddComponent<Listener>();
        listener.Out = &heard;
        listener.Tag = std::move(tag);
        return listener;
    }
};

TEST_F(Events, IdentityIsOwnerAndMethodSubscribingTwiceRunsTwiceAndUnsubscribeTakesTheLatest) {
    Listener& a = Make("a");
    changed.Subscribe(&a, &Listener::Heard);
    changed.Subscribe(&a, &Listener::Other);
    changed.Subscribe(&a, &Listener::Heard);
    changed.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "aother1", "a1"}));
    heard.clear();
    changed.Unsubscribe(&a, &Listener::Heard);
    changed.Invoke(2);
    // The order tells which one was removed: had the first "Heard" gone, this would read
    // "aother2", "a2".
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "aother2"}));  // the most recent "Heard" went
    changed.Unsubscribe(&a, &Listener::Heard);
    changed.Unsubscribe(&a, &Listener::Heard);  // not subscribed any more: nothing happens
    EXPECT_EQ(changed.SubscriberCount(), 1u);
}

TEST_F(Events, TokensIdentifyFunctionSubscriptions) {
    int calls = 0;
    // A lambda has no owner and method to be found by, so the token is the handle for removing it.
    SubscriptionToken first = changed.Subscribe([&](int) { ++calls; });
    changed.Subscribe([&](int) { calls += 10; });
    changed.Unsubscribe(first);
    changed.Invoke(0);
    EXPECT_EQ(calls, 10);
}

TEST_F(Events, ACallGoesOverTheSubscribersPresentWhenItStarts) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    changed.Subscribe([&](int value) {
        heard.push_back("first" + std::to_string(value));
        changed.Unsubscribe(&b, &Listener::Heard);
        changed.Subscribe(&a, &Listener::Other);
    });
    changed.Subscribe(&b, &Listener::Heard);
    changed.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1"}));  // b removed before its turn, a added after
    heard.clear();
    // The lambda adds "Other" once more during this call, but that one has to wait. The one added
    // in the first call runs, hence a single "aother2".
    changed.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first2", "aother2"}));
}

TEST_F(Events, ASubscriberWhoseOwnerIsGoneIsSkippedAndDropped) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    changed.Subscribe(&a, &Listener::Heard);
    changed.Subscribe(&b, &Listener::Heard);
    world.Destroy(a.GetGameObject());
    Frames(1);
    // Nobody unsubscribed a. The call itself has to notice the dead owner, skip it and take it off
    // the list, which brings the count from 2 to 1.
    changed.Invoke(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"b3"}));
    EXPECT_EQ(changed.SubscriberCount(), 1u);
}

TEST_F(Events, ReentrantRaisesAndClearingInsideACallAreSafe) {
    int depth = 0;
    changed.Subscribe([&](int value) {
        ++depth;
        if (value > 0) changed.Invoke(value - 1);
    });
    changed.Subscribe([&](int) { changed.Clear(); });
    // The values 3, 2, 1 and 0 nest four calls deep, which gives depth 4. The innermost call
    // reaches the clearing subscriber first, while the three outer ones are still going through
    // the list.
    changed.Invoke(3);
    EXPECT_EQ(depth, 4);
    EXPECT_FALSE(changed.HasSubscribers());
}

}  // namespace
}  // namespace halvorn
