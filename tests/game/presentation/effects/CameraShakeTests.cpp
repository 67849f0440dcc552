/*
 * Tests camera shakes that travel from shared source assets to listeners on cameras. Shake sets
 * the noise gains on the cameras whose listeners are registered with that source, and the gains
 * then ease back to zero over its duration. Registration follows whether the camera object is
 * active, so the tests switch cameras off or destroy one and watch the listener counts.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/effects/CameraShakeListener.h"
#include "game/presentation/effects/CameraShakeSource.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class CameraShakeTest : public testing::WorldTest {
protected:
    NoiseProfile& profile = *world.Assets().Create<NoiseProfile>("camera/Shake");
    CameraShakeSource& turret = *world.Assets().Create<CameraShakeSource>("camera/TurretShake");
    CameraShakeSource& grenade = *world.Assets().Create<CameraShakeSource>("camera/GrenadeShake");

    struct Rig {
        GameObject* Object;
        CameraNoise* Noise;
        CameraShakeListener* Listener;
    };
    Rig MakeCamera(const char* name) {
        GameObject& object = Make(name);
        // The object stays inactive until Sources is filled. A listener registers when it is
        // enabled, and doing so earlier would find no sources to register with.
        object.SetActive(false);
        object.AddComponent<VirtualCamera>();
        CameraNoise& noise = object.AddComponent<CameraNoise>();
        noise.Profile = &profile;
        noise.AmplitudeGain = 0.0f;
        CameraShakeListener& listener = object.AddComponent<CameraShakeListener>();
        listener.Sources = {&turret, &grenade};
        object.SetActive(true);
        return {&object, &noise, &listener};
    }
};

TEST_F(CameraShakeTest, AShakeJumpsToTheSourcesGainsAndEasesBackToRestOverItsDuration) {
    turret.Amplitude = 1.5f;
    turret.Frequency = 3.0f;
    turret.Duration = 0.5f;
    Rig rig = MakeCamera("Follow Camera");
    turret.Shake();
    EXPECT_FLOAT_EQ(rig.Noise->AmplitudeGain, 1.5f);
    EXPECT_FLOAT_EQ(rig.Noise->FrequencyGain, 3.0f);
    Seconds(0.1f);
    // A fifth of the 0.5 s has passed. A straight fall would leave 1.5 * 0.8 = 1.2, and a
    // quadratic ease-out leaves 1.5 * 0.8 * 0.8 = 0.96. The limit of 1.08 lies between the two and
    // tells them apart.
    const float early = rig.Noise->AmplitudeGain;
    // Quadratic ease-out: most of the fall comes first.
    EXPECT_LT(early, 1.5f * 0.8f * 0.9f);
    EXPECT_GT(early, 0.0f);
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(rig.Noise->AmplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(rig.Noise->FrequencyGain, 0.0f);

    // A new shake in the middle of one starts from the new gains, not from what is left.
    turret.Shake();
    Seconds(0.2f);
    grenade.Amplitude = 0.4f;
    grenade.Shake();
    // About 0.54 of the turret's shake is left at this point, so an exact 0.4 rules out both
    // adding the two and keeping the stronger one.
    EXPECT_FLOAT_EQ(rig.Noise->AmplitudeGain, 0.4f);
    // The grenade's Duration is left at its default, so this wait has to be longer than that
    // default.
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(rig.Noise->AmplitudeGain, 0.0f);
}

TEST_F(CameraShakeTest, OnlyEnabledListenersAreRegisteredAndShaken) {
    Rig first = MakeCamera("Follow Camera");
    Rig second = MakeCamera("Turret Camera");
    EXPECT_EQ(turret.ListenerCount(), 2u);
    second.Object->SetActive(false);
    EXPECT_EQ(turret.ListenerCount(), 1u);
    EXPECT_EQ(grenade.ListenerCount(), 1u);
    turret.Shake();
    EXPECT_GT(first.Noise->AmplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(second.Noise->AmplitudeGain, 0.0f);
    world.Destroy(*first.Object);
    Frames(1);
    EXPECT_EQ(turret.ListenerCount(), 0u);
    turret.Shake();  // nobody left: nothing to call
}

}  // namespace
}  // namespace halvorn
