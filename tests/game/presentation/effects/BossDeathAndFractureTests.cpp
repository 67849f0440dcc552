/*
 * Covers two effects over simulated time: a boss death that turns on a camera and later spawns
 * confetti, and a breakable object that swaps its solid model for loose fragments. OnBossDeath
 * starts the first, and StopFX ends it by returning the confetti to the pool or cancelling it if
 * it has not appeared yet. The second is initialised, which shows the solid model and hides the
 * pieces, and then broken.
 */
#include <gtest/gtest.h>

#include "engine/physics/ConvexCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/presentation/effects/FractureObject.h"
#include "game/presentation/effects/OnBossDeathFX.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class BossDeathFXTest : public testing::WorldTest {
protected:
    ObjectTemplate confetti{"Confetti", [](GameObject&) {}};
    GameObject& camera = Make("Boss Death Camera");
    // Attach uses confetti and camera, so both must be declared above this line. The counters
    // below are zeroed only after Attach returns, so an event raised inside it would not be
    // counted.
    OnBossDeathFX& effects = Attach();
    int started = 0;
    int stopped = 0;

    OnBossDeathFX& Attach() {
        // Starts switched off so that the test can see OnBossDeath turn it on.
        camera.SetActive(false);
        GameObject& boss = Make("Boss");
        boss.GetTransform().SetPosition({2, 0, 30});
        auto& made = boss.AddComponent<OnBossDeathFX>();
        made.BossDeathCamera = camera.Handle();
        made.Confetti = &confetti;
        made.CameraOffsetFromPlayer = {0, 6, -8};
        made.OnBossDeathFXStarted.Add(boss.GetHandleId(), [this] { ++started; });
        made.OnBossDeathFXStopped.Add(boss.GetHandleId(), [this] { ++stopped; });
        return made;
    }
};

TEST_F(BossDeathFXTest, TheCameraGoesBesideTheBodyAndConfettiFollowsASecondLater) {
    effects.OnBossDeath();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(camera.ActiveSelf());
    // The boss's position plus the offset: (2, 0, 30) + (0, 6, -8) = (2, 6, 22).
    EXPECT_EQ(camera.GetTransform().Position(), (Vector3{2, 6, 22}));
    // The checks at 0.9 s and 1.1 s enclose the one-second delay from both sides.
    Seconds(0.9f);
    EXPECT_EQ(effects.SpawnedConfetti(), nullptr);
    Seconds(0.2f);
    GameObject* spawned = effects.SpawnedConfetti();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetTransform().Position(), (Vector3{0, 0, effects.ParticleFxZOffset}));

    effects.StopFX();
    // The pointer may still be used after StopFX because the confetti goes back to the pool
    // instead of being destroyed.
    EXPECT_TRUE(world.Pool().IsInPool(*spawned));
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_EQ(stopped, 1);
}

TEST_F(BossDeathFXTest, AStopBeforeTheConfettiCancelsItSoNoneIsLeftOver) {
    effects.OnBossDeath();
    Seconds(0.5f);
    effects.StopFX();
    // By now 1.5 s have passed since the death, well beyond the time when the confetti would have
    // appeared. The instance count of zero shows that none was made at all, not even one returned
    // to the pool.
    Seconds(1.0f);
    EXPECT_EQ(effects.SpawnedConfetti(), nullptr);
    EXPECT_EQ(world.Pool().InstanceCount(confetti), 0u);
    EXPECT_EQ(stopped, 1);
}

class FractureObjectTest : public testing::WorldTest {
protected:
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
};

TEST_F(FractureObjectTest, SetUpPreparesEveryFragmentAndABreakLetsThemFall) {
    GameObject& crate = Make("Crate");
    crate.GetTransform().SetPosition({0, 1, 0});
    GameObject& solid = Make("Solid", crate);
    GameObject& pieces = Make("Pieces", crate);
    // The pieces are made without a Rigidbody. The one read after the break was therefore added by
    // the component.
    for (const char* name : {"Piece A", "Piece B", "Piece C"}) Make(name, pieces);
    auto& breakable = crate.AddComponent<FractureObject>();
    breakable.SolidModel = Ref<Transform>(&solid.GetTransform(), solid.GetHandleId());
    breakable.FracturesRoot = Ref<Transform>(&pieces.GetTransform(), pieces.GetHandleId());
    EXPECT_FALSE(breakable.CheckIfInitialized());
    EXPECT_EQ(breakable.InitializationStatus(), "NOT READY");
    breakable.Initialize();
    EXPECT_TRUE(breakable.CheckIfInitialized());
    EXPECT_EQ(breakable.InitializationStatus(), "OK");
    EXPECT_TRUE(solid.ActiveSelf());
    EXPECT_FALSE(pieces.ActiveSelf());

    breakable.Fracture();
    EXPECT_FALSE(solid.ActiveSelf());
    EXPECT_TRUE(pieces.ActiveSelf());
    EXPECT_EQ(pieces.GetTransform().ChildCount(), 0u) << "the fragments are loose in the scene";
    GameObject* piece = world.FindObject("Piece A");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic());
    const float before = piece->GetTransform().Position().y;
    Seconds(0.5f);
    EXPECT_LT(piece->GetTransform().Position().y, before) << "a loose fragment falls";
}

}  // namespace
}  // namespace halvorn
