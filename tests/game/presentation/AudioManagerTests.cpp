/*
 * Calls the static AudioManager functions and checks what reaches a recording audio device: sound
 * ids, positions, running music and the mute switches. The device is installed as the AudioDevice
 * service for each test, so calls that name no device still end up in the list the test reads.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "game/presentation/AudioManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class AudioManagerTest : public testing::WorldTest {
protected:
    // Has to be declared before installed, which is built from it and, being destroyed first, does
    // not outlast it.
    RecordingAudioDevice audio;
    ScopedService<AudioDevice> installed{audio};
};

TEST_F(AudioManagerTest, PlaysSoundsByIdAndAtAnObject) {
    GameObject& enemy = Make("Enemy");
    enemy.GetTransform().SetPosition({4, 0, 2});
    AudioManager::Play(SoundId::GemCollect);
    AudioManager::Play(SoundId::EnemyDeath, enemy.GetTransform());
    ASSERT_EQ(audio.Sounds.size(), 2u);
    EXPECT_EQ(audio.Sounds[0].Id, static_cast<int32_t>(SoundId::GemCollect));
    EXPECT_EQ(audio.Sounds[0].Position, std::nullopt);
    EXPECT_EQ(audio.Sounds[1].Position, (Vector3{4, 0, 2}));
}

TEST_F(AudioManagerTest, AWeaponLoopStoppedByIdLeavesTheAmbienceStartedAfterIt) {
    AudioManager::PlayMusic(MusicId::Wpn13ChainsawLoop);
    AudioManager::FadeInMusic(MusicId::OutsideMusic, 1.0f);
    AudioManager::StopMusic(MusicId::Wpn13ChainsawLoop);
    EXPECT_TRUE(AudioManager::IsMusicPlaying(MusicId::OutsideMusic));
    EXPECT_FALSE(AudioManager::IsMusicPlaying(MusicId::Wpn13ChainsawLoop));
    // No frame runs after this call, so a track stops counting as playing as soon as its fade-out
    // begins, not when the second is over.
    AudioManager::FadeOutMusic(1.0f);
    EXPECT_FALSE(AudioManager::IsMusicPlaying(MusicId::OutsideMusic));
}

TEST_F(AudioManagerTest, TheSwitchesReachTheDevice) {
    AudioManager::SetSoundMuted(true);
    AudioManager::SetMusicMuted(true);
    AudioManager::Play(SoundId::UnlockArea);
    EXPECT_TRUE(audio.Sounds.empty());
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_FALSE(AudioManager::HasListener());
    audio.SetListener({}, {});
    EXPECT_TRUE(AudioManager::HasListener());
}

}  // namespace
}  // namespace halvorn
