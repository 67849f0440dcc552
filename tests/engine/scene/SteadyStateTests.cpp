#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class Mover : public Component {
public:
    void OnPhysicsStep() override { _steps += 1; }
    void OnUpdate() override { GetTransform().Translate(Vector3{0, 0, GetWorld().GetTime().DeltaTime()}); }
    void OnLateUpdate() override { _lates += 1; }
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            co_await WaitSeconds{0.05f};
        }
    }

private:
    int _steps = 0, _lates = 0;
};

using SteadyState = testing::WorldTest;

// A running game must not allocate per frame: after warm-up, a world full of updating components,
// routines and tweens ticks without one heap allocation.
TEST_F(SteadyState, FramesMakeNoHeapAllocation) {
    std::vector<float> values(500);
    for (int i = 0; i < 500; ++i) {
        GameObject& object = Make("Mover");
        Mover& mover = object.AddComponent<Mover>();
        mover.StartRoutine(mover.Loop());
        NodeTweens::Move(world.Tweens(), object.GetTransform(), Vector3{0, 10, 0}, 1000.0f);
        world.Tweens()
            .To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 2.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    Frames(10);
    testing::ScopedAllocationCount allocations;
    Frames(100);
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace halvorn
