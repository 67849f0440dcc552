/*
 * Runs particle systems through game time with Seconds() and checks what is alive, whether a
 * system still emits or plays, and how often it reports its stop. Systems made through the
 * fixture's System() all count their stops into one shared field, so a test can tell one report
 * from two. The colour and size check needs no running time, only a hand-made particle of known
 * age. The last test uses a registry of its own instead of a world and looks types and operations
 * up by name.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RegisterRenderTypes.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class ParticleSystemTest : public testing::WorldTest {
protected:
    ParticleSystem& System(std::string name = "Fx", Transform* parent = nullptr) {
        ParticleSystem& system = Make(std::move(name), parent).AddComponent<ParticleSystem>();
        // The counter belongs to the fixture, not to a system: with a parent and a child stopped
        // together it goes up by one for each.
        system.OnStopped.Subscribe([this] { ++stops; });
        return system;
    }
    int stops = 0;
};

TEST_F(ParticleSystemTest, AOneShotBurstsFlysAndReportsItsStopOnce) {
    ParticleSystem& system = System();
    system.Burst = 5;
    system.EmissionRate = 0;
    system.Duration = 0.2f;
    system.Lifetime = 0.5f;
    system.Speed = 2.0f;
    system.Gravity = 1.0f;
    system.Play();
    ASSERT_EQ(system.Particles().size(), 5u);
    EXPECT_TRUE(system.IsPlaying());
    // 0.3 s lies past the Duration of 0.2 but short of the Lifetime of 0.5, so emission is over
    // while all five of the burst still fly. The next 0.3 s makes 0.6, when the last has died and
    // the stop is due.
    Seconds(0.3f);
    ASSERT_EQ(system.Particles().size(), 5u);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying()) << "particles in the air keep it playing";
    for (const auto& particle : system.Particles()) EXPECT_GT(particle.Position.y, 0.0f);
    Seconds(0.3f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(stops, 1);
    Seconds(1.0f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsCapAndLoopsUntilStopped) {
    ParticleSystem& system = System();
    system.PlayOnAwake = false;
    system.Looping = true;
    system.EmissionRate = 50;
    system.Lifetime = 10;
    system.Duration = 0.5f;
    system.MaxParticles = 1000;
    system.Play();
    Seconds(1.0f);
    // 50 a second for one second. The Duration of 0.5 s runs out on the way, so about 25 here
    // would mean that looping failed; the tolerance of 2 leaves room for how frames divide the
    // time.
    EXPECT_NEAR(static_cast<double>(system.Particles().size()), 50.0, 2.0);
    // With a Lifetime of 10 s nothing dies during the test, so 50 plus another 50 would reach 100
    // without the cap.
    system.MaxParticles = 60;
    Seconds(1.0f);
    EXPECT_EQ(system.Particles().size(), 60u);
    EXPECT_TRUE(system.IsEmitting()) << "a loop never ends by itself";
    // Stop() removes the living particles at once, unlike a one-shot's own end, which waits for
    // them.
    system.Stop();
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelow) {
    ParticleSystem& parent = System("Explosion");
    ParticleSystem& child = System("Sparks", &parent.GetTransform());
    for (ParticleSystem* system : {&parent, &child}) {
        system->PlayOnAwake = false;
        system->Looping = true;
    }
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_TRUE(child.IsStopped());
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    ParticleSystem& system = System();
    system.StartColor = {1, 0, 0, 1};
    system.EndColor = {0, 0, 1, 0};
    system.StartSize = 1.0f;
    system.EndSize = 0.0f;
    ParticleSystem::Particle particle;
    particle.Lifetime = 2.0f;
    // Age 1 of Lifetime 2 is half way: red goes from 1 to 0.5, blue from 0 to 0.5, alpha from 1 to
    // 0.5 and the size from 1 to 0.5.
    particle.Age = 1.0f;
    EXPECT_EQ(system.ColorAt(particle), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(system.SizeAt(particle), 0.5f);
}

TEST(ParticleSystemTypes, PlayAndStopAreBindableByContent) {
    TypeRegistry registry;
    RegisterRenderTypes(registry);
    const TypeInfo* info = registry.Find("ParticleSystem");
    ASSERT_NE(info, nullptr);
    for (const char* operation : {"Play", "Stop", "StopEmitting", "Clear"})
        EXPECT_NE(info->FindOperation(operation), nullptr) << operation;
    for (const char* type : {"Material", "MeshRenderer", "DirectionalLight", "RenderEnvironment",
                             "LineRenderer", "TrailRenderer", "CharacterPose"})
        EXPECT_NE(registry.Find(type), nullptr) << type;
}

}  // namespace
}  // namespace halvorn
