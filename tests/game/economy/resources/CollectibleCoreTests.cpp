/*
 * Checks what a pick-up does on its first touch and how its model moves while it waits. PickUp
 * builds an object with a child model and wires it to the fixture's effect and event; the tests
 * then change single settings and either touch it through OnCollide or let time run. Collecting
 * happens once: a second touch must not raise the event, spawn the effect or call the hook again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/economy/resources/BasicCollectible.h"
#include "game/framework/GameEvent.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Near;

// Makes the protected AfterCollected hook visible by counting its calls.
class CountingCollectible : public CollectibleCore {
public:
    int After = 0;

protected:
    void AfterCollected() override { ++After; }
};

class CollectibleCoreTest : public testing::WorldTest {
protected:
    GameEvent collected;
    ObjectTemplate sparkle{"Sparkle", [](GameObject&) {}};
    Transform* model = nullptr;

    template <class C>
    C& PickUp(Vector3 at = {1, 0, 2}) {
        GameObject& object = Make("PickUp");
        object.GetTransform().SetPosition(at);
        model = &Make("Model", object).GetTransform();
        auto& pickUp = object.AddComponent<C>();
        pickUp.CollectFx = &sparkle;
        pickUp.CollectedEvent = &collected;
        // The reference takes the handle id of the object that owns the transform, not one of the
        // transform itself.
        pickUp.Model = Ref<Transform>(model, model->GetGameObject().GetHandleId());
        return pickUp;
    }
};

TEST_F(CollectibleCoreTest, TheFirstTouchCollectsTheLaterOnesDoNothing) {
    int raised = 0;
    collected.OnEventRaised.Subscribe([&raised] { ++raised; });
    auto& pickUp = PickUp<CountingCollectible>();

    pickUp.OnCollide();
    pickUp.OnCollide();

    EXPECT_TRUE(pickUp.IsCollected());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(pickUp.After, 1);
    EXPECT_FALSE(pickUp.GetGameObject().ActiveSelf());
    EXPECT_EQ(world.Pool().InstanceCount(sparkle), 1u);
    GameObject* fx = world.FindObject("Sparkle");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(Near(fx->GetTransform().Position(), {1, CollectibleCore::FX_HEIGHT, 2}, 1e-5f));
}

TEST_F(CollectibleCoreTest, StaysActiveWhenToldToAndNeedsNoEffectOrEvent) {
    auto& pickUp = PickUp<BasicCollectible>();
    pickUp.DisableOnCollect = false;
    pickUp.CollectFx = nullptr;
    pickUp.CollectedEvent = nullptr;
    pickUp.OnCollide();
    EXPECT_TRUE(pickUp.IsCollected());
    EXPECT_TRUE(pickUp.GetGameObject().ActiveSelf());
    EXPECT_EQ(world.Pool().InstanceCount(sparkle), 0u);
}

TEST_F(CollectibleCoreTest, TheModelBobsUpAndDownForever) {
    auto& pickUp = PickUp<BasicCollectible>();
    pickUp.HoverEffect = true;
    pickUp.HoverDistance = 0.5f;
    pickUp.HoverDuration = 1.0f;
    Frames(1);
    struct Sample {
        float at;
        float height;
    };
    float elapsed = 0.0f;
    // HoverDuration is the time of one way, so a full bob takes 2 seconds: 0.5 high at second 1,
    // back to 0 at second 2 and at the top again at second 5. Sample times count from the start,
    // so each round advances only by the difference.
    for (Sample sample : std::vector<Sample>{{0.5f, 0.25f}, {1.0f, 0.5f}, {2.0f, 0.0f}, {5.0f, 0.5f}}) {
        Seconds(sample.at - elapsed);
        elapsed = sample.at;
        EXPECT_NEAR(model->LocalPosition().y, sample.height, 0.03f) << "at " << sample.at;
    }
}

TEST_F(CollectibleCoreTest, TheModelSpinsAboutTheWorldUpAxisAtItsSpeed) {
    for (float speed : {90.0f, -90.0f}) {
        _world.emplace();
        auto& pickUp = PickUp<BasicCollectible>();
        pickUp.Rotation = true;
        pickUp.RotationSpeed = speed;
        Frames(1);
        for (float at : {1.0f, 5.0f}) {
            // Gets from second 1 to second 5 by running only the missing 4.
            Seconds(at - (at > 1.0f ? 1.0f : 0.0f));
            // The frame run before the timed seconds has already turned the model, hence the extra
            // FRAME.
            const Quaternion expected = Quaternion::AngleAxis(speed * (at + FRAME), Vector3::Up());
            EXPECT_LT(Quaternion::Angle(model->Rotation(), expected), 2.0f) << speed << " at " << at;
        }
    }
}

}  // namespace
}  // namespace halvorn
