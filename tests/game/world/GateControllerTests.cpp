#include <gtest/gtest.h>

#include "game/civilians/workers/CollectorStates.h"
#include "game/player/PlayerHealth.h"
#include "game/world/GateController.h"
#include "tests/game/civilians/workers/WorkerYard.h"

namespace halvorn::testing {
namespace {

// A gate across the gap at the end of the yard's wall, where every way between the yard's halves passes,
// and a player that is moved about by hand.
class GateTest : public WorkerYard {
protected:
    static constexpr int PLAYER_LAYER = 8;
    inline static const Vector3 GATE{22.0f, 0.0f, 0.0f};
    inline static const Vector3 OUTSIDE{22.0f, 0.0f, -10.0f};

    GateController& gate = MakeGate();
    Transform& stick = *gate.Stick.Get();
    PlayerHealth& player = MakePlayer();

    GateController& MakeGate() {
        GameObject& root = Inactive("Gate");
        root.GetTransform().SetPosition(GATE);
        AddTrigger(root, {14, 3, 2});
        GameObject& arm = Make("Arm", root);
        auto& controller = root.AddComponent<GateController>();
        controller.Stick = RefOf(arm);
        root.SetActive(true);
        return controller;
    }
    PlayerHealth& MakePlayer() {
        GameObject& object = Inactive("Player");
        object.SetLayer(PLAYER_LAYER);
        object.GetTransform().SetPosition(OUTSIDE);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        object.AddComponent<Rigidbody>().SetKinematic(true);
        auto& health = object.AddComponent<PlayerHealth>();
        object.SetActive(true);
        return health;
    }
    void PlayerTo(Vector3 at) {
        player.GetTransform().SetPosition(at);
        Frames(2);
    }
    // How far the arm is from lying level, in degrees, once its tween has had its time.
    float SettledArmAngle() {
        Seconds(gate.RaiseDuration + 0.1f);
        return Quaternion::Angle(stick.LocalRotation(), Quaternion::Identity());
    }
    bool ArmIsUp() { return std::abs(SettledArmAngle() - 85.0f) < 0.5f; }
    bool ArmIsDown() { return SettledArmAngle() < 0.5f; }
};

TEST_F(GateTest, RisesForThePlayerAndComesDownWhenItLeaves) {
    EXPECT_TRUE(ArmIsDown());
    PlayerTo(GATE);
    EXPECT_TRUE(gate.IsStickRaised());
    EXPECT_TRUE(ArmIsUp());
    PlayerTo(OUTSIDE);
    EXPECT_FALSE(gate.IsStickRaised());
    EXPECT_TRUE(ArmIsDown());
}

TEST_F(GateTest, APlayerWhoDiesInTheGateNoLongerHoldsItUpButTheArmWaitsForTheNextChange) {
    PlayerTo(GATE);
    player.Damage(10000.0f, 0.0f, Vector3::Zero(), player.GetTransform().Position());
    ASSERT_FALSE(player.IsAlive());
    EXPECT_TRUE(ArmIsUp());
    gate.ClearGateData();
    EXPECT_TRUE(ArmIsDown());
}

TEST_F(GateTest, RaisedForGoodItIgnoresWhoComesAndGoes) {
    gate.RaiseIndefinetly();
    EXPECT_TRUE(ArmIsUp());
    PlayerTo(GATE);
    PlayerTo(OUTSIDE);
    EXPECT_TRUE(ArmIsUp());
}

TEST_F(GateTest, OpensForTheMoneyWorkerAndClosesOnceItAndThePlayerAreOut) {
    PlayerTo(GATE);
    // Home south of the wall, the notes north of it: the worker's way goes through the gate and back.
    const Vector3 home{12, 0, -6};
    CollectorAIController& worker = MoneyWorker(home, home);
    for (int i = 0; i < 3; ++i) Note({12.0f + 0.4f * i, 0, 4.0f});
    const auto insideGate = [&] {
        return std::abs(PositionOf(worker).z) < 1.0f && PositionOf(worker).x > 15.0f;
    };
    ASSERT_TRUE(RunUntil(insideGate, 15.0f));
    PlayerTo(OUTSIDE);
    EXPECT_TRUE(gate.IsStickRaised()) << "the worker still stands in the gate";
    // Clearing forgets the people, not the worker.
    gate.ClearGateData();
    EXPECT_TRUE(gate.IsStickRaised());
    ASSERT_TRUE(RunUntil([&] { return PositionOf(worker).z > 2.0f; }, 5.0f));
    EXPECT_FALSE(gate.IsStickRaised());

    // On its way home it opens the gate by itself.
    ASSERT_TRUE(RunUntil(
        [&] { return worker.CurrentStateIs(CollectorStates::UnloadResources) && insideGate(); }, 20.0f));
    EXPECT_TRUE(gate.IsStickRaised());
    ASSERT_TRUE(RunUntil([&] { return PositionOf(worker).z < -2.0f; }, 5.0f));
    EXPECT_FALSE(gate.IsStickRaised());
    EXPECT_TRUE(ArmIsDown());
}

}  // namespace
}  // namespace halvorn::testing
