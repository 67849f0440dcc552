/*
 * Checks how a pooled particle effect finds its way back to the pool, either a set time after it
 * spawned or when its particle system reports that it stopped. Both effects are built from code as
 * templates, spawned through the world's pool, and watched with IsInPool while simulated time
 * passes. Because the pool hands the same object out again, the tests also follow one object
 * through several uses.
 */
#include "game/presentation/effects/ParticleDespawner.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class ParticleDespawnerTest : public testing::WorldTest {
protected:
    ObjectTemplate timed{"Muzzle Flash", [](GameObject& root) {
                             auto& particles = root.AddComponent<ParticleSystem>();
                             particles.Looping = true;  // never stops on its own: only the time counts
                             auto& despawner = root.AddComponent<ParticleDespawner>();
                             despawner.DespawnOn = StopType::TimeAfterSpawn;
                             despawner.Time = 0.5f;
                         }};
    // DespawnOn is left at its default here, so the second test depends on that default being the
    // reported stop. Particles are gone by about 0.1 + 0.3 = 0.4 seconds.
    ObjectTemplate onStop{"Hit Spark", [](GameObject& root) {
                              auto& particles = root.AddComponent<ParticleSystem>();
                              particles.Duration = 0.1f;
                              particles.Burst = 4;
                              particles.EmissionRate = 0.0f;
                              particles.Lifetime = 0.3f;
                              root.AddComponent<ParticleDespawner>();
                          }};

    GameObject* Spawn(const ObjectTemplate& effect) {
        return world.Pool().Spawn(effect, Vector3::Zero(), Quaternion::Identity()).Get();
    }
    bool Waiting(const GameObject& effect) const { return world.Pool().IsInPool(effect); }
};

TEST_F(ParticleDespawnerTest, AfterItsTimeAnEffectGoesBackAndAnEarlyReturnDoesNotCutItsNextUseShort) {
    GameObject* flash = Spawn(timed);
    ASSERT_NE(flash, nullptr);
    Seconds(0.4f);
    EXPECT_FALSE(Waiting(*flash));
    // 0.4 + 0.15 = 0.55 seconds, just past the 0.5 limit.
    Seconds(0.15f);
    EXPECT_TRUE(Waiting(*flash));

    // Sent back early by someone else, then taken again: the next use gets its whole time.
    GameObject* again = Spawn(timed);
    ASSERT_EQ(again, flash);
    Seconds(0.3f);
    world.Pool().Return(*again);
    GameObject* third = Spawn(timed);
    ASSERT_EQ(third, flash);
    // By now 0.6 seconds have passed since the second spawn but 0.3 since the third, so a
    // countdown left over from the second use would show here.
    Seconds(0.3f);
    EXPECT_FALSE(Waiting(*third)) << "the earlier use's return must not take this one away";
    Seconds(0.25f);
    EXPECT_TRUE(Waiting(*third));
}

TEST_F(ParticleDespawnerTest, AnEffectThatReportsItsStopGoesBackWhenItsLastParticleIsGone) {
    GameObject* spark = Spawn(onStop);
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->GetComponent<ParticleDespawner>()->IsStopActionSetToCallback());
    // Past the 0.1 second duration but within the 0.3 second lifetime: emission is over, the burst
    // is not.
    Seconds(0.2f);
    EXPECT_FALSE(Waiting(*spark)) << "its particles are still in the air";
    Seconds(0.4f);
    EXPECT_TRUE(Waiting(*spark));

    GameObject* next = Spawn(onStop);
    ASSERT_EQ(next, spark);
    // No frame runs between Stop and the check, so the return has to happen inside the call.
    next->GetComponent<ParticleSystem>()->Stop();
    EXPECT_TRUE(Waiting(*next)) << "a stop by hand sends it back too";
}

}  // namespace
}  // namespace halvorn
