/*
 * Drives a footstep controller in frames of 10 ms and checks when steps sound and which sound they
 * use. The controller reads speed and the outside flag from shared value objects, which the tests
 * change between runs. Run advances the world and notes the time of each new sound, so the tests
 * can compare the gaps between steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/services/ServiceSlot.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/SoundIds.h"
#include "game/presentation/audio/FootstepSoundController.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class Footsteps : public testing::WorldTest {
protected:
    static constexpr float STEP = 0.01f;
    RecordingAudioDevice audio;
    ScopedService<AudioDevice> installed{audio};
    Float01Ref speed;
    BoolRef outside;
    FootstepSoundController* steps = nullptr;
    float clock = 0.0f;
    std::vector<float> heardAt;

    Footsteps() {
        GameObject& player = Make("Player");
        player.GetTransform().SetPosition({3, 0, -2});
        steps = &player.AddComponent<FootstepSoundController>();
        steps->PlayerNorSpeed = &speed;
        steps->IsPlayerOutside = &outside;
        // This frame runs before any test sets a speed and is not added to clock, so times count
        // from the test's own first frame.
        Frames(1, STEP);
    }

    // Runs for `seconds` and notes when each new step sounded, from the start of the test.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 144.99999 would be
        // cut to 144 frames instead of 145.
        const int frames = static_cast<int>(seconds / STEP + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frames(1, STEP);
            clock += STEP;
            while (heardAt.size() < audio.Sounds.size()) heardAt.push_back(clock);
        }
    }
};

TEST_F(Footsteps, TheFirstStepComesAfterThreeTenthsThenEveryFourTenths) {
    speed.SetValue(0.6f);
    // Steps are due at about 0.3, 0.7 and 1.1 s. The fourth, at 1.5 s, lies beyond the run.
    Run(1.45f);
    ASSERT_EQ(heardAt.size(), 3u);
    EXPECT_NEAR(heardAt[0], 0.3f, STEP * 1.5f);
    // Each wait is whole frames, so a step may come a frame late; the lateness never adds up.
    EXPECT_NEAR(heardAt[1] - heardAt[0], 0.4f, STEP * 1.5f);
    EXPECT_NEAR(heardAt[2] - heardAt[1], 0.4f, STEP * 1.5f);
    EXPECT_EQ(audio.Sounds[0].Position, (Vector3{3, 0, -2}));
}

TEST_F(Footsteps, StandingStillIsSilentAndEachNewStartRestartsThePacing) {
    // Not zero, yet still too slow to count as walking.
    speed.SetValue(0.05f);
    Run(2.0f);
    EXPECT_TRUE(audio.Sounds.empty());

    speed.SetValue(1.0f);
    Run(0.25f);  // 0.25 s into the walk: not yet
    speed.SetValue(0.0f);
    Run(0.5f);
    speed.SetValue(1.0f);
    // Had the timer kept its first 0.25 s, the total of 0.5 s would have passed the 0.3 s mark and
    // a step would have sounded.
    Run(0.25f);
    EXPECT_TRUE(audio.Sounds.empty()) << "the stop reset the timer to its begin value";
    Run(0.1f);
    EXPECT_EQ(audio.Sounds.size(), 1u);
}

TEST_F(Footsteps, GoingOutsideChangesTheNextStepWithoutResettingThePace) {
    speed.SetValue(1.0f);
    Run(0.35f);
    ASSERT_EQ(audio.Sounds.size(), 1u);
    EXPECT_EQ(audio.Sounds[0].Id, static_cast<int32_t>(SoundId::IndoorFootstep));
    outside.SetValue(true);
    Run(0.4f);
    ASSERT_EQ(audio.Sounds.size(), 2u);
    EXPECT_EQ(audio.Sounds[1].Id, static_cast<int32_t>(SoundId::OutsideFootstep));
    EXPECT_NEAR(heardAt[1] - heardAt[0], 0.4f, STEP * 1.5f);
}

}  // namespace
}  // namespace halvorn
