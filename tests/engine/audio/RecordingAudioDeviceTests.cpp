/*
 * Exercises an audio device that keeps its calls in lists, and the silent fallback behind
 * Audio::Get(). Sounds are listed with id, position and a time that Update moves on; music calls
 * are listed by id, while Tracks() holds the state of the fades. Muted sounds are not listed,
 * whereas muted music keeps its tracks.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"

namespace halvorn {
namespace {

TEST(RecordingAudioDevice, RecordsWhatPlayedWhenAndWhere) {
    RecordingAudioDevice audio;
    audio.PlaySound(3, std::nullopt);
    audio.Update(0.5f);
    audio.PlaySound(4, Vector3{1, 2, 3});
    audio.PlaySound(3, std::nullopt);
    ASSERT_EQ(audio.Sounds.size(), 3u);
    // Time is the sum of the seconds given to Update: 0 before the first call, 0.5 for both sounds
    // after it.
    EXPECT_EQ(audio.Sounds[0].Time, 0.0f);
    EXPECT_EQ(audio.Sounds[1].Id, 4);
    EXPECT_EQ(audio.Sounds[1].Position, (Vector3{1, 2, 3}));
    EXPECT_EQ(audio.Sounds[1].Time, 0.5f);
    EXPECT_EQ(audio.CountOf(3), 2u);
}

TEST(RecordingAudioDevice, TheSwitchesMuteAtOnceAndOnlyWhatTheySay) {
    RecordingAudioDevice audio;
    audio.SetSoundMuted(true);
    audio.PlaySound(3, std::nullopt);
    audio.PlayMusic(0);
    EXPECT_TRUE(audio.Sounds.empty());
    EXPECT_TRUE(audio.IsSoundMuted());
    EXPECT_TRUE(audio.IsMusicPlaying(0));  // the music switch is still on
    audio.SetSoundMuted(false);
    audio.SetMusicMuted(true);
    audio.PlaySound(3, std::nullopt);
    // One, not two: the call made while sound was muted left no entry.
    EXPECT_EQ(audio.CountOf(3), 1u);
    EXPECT_TRUE(audio.IsMusicMuted());
    // Muted music keeps running silently, so switching it on again resumes it.
    EXPECT_TRUE(audio.IsMusicPlaying(0));
}

TEST(RecordingAudioDevice, MusicCallsAreListedAndTheFadesRunOnUpdate) {
    RecordingAudioDevice audio;
    audio.FadeInMusic(0, 1.0f);
    audio.PlayMusic(1);
    audio.StopMusic();
    audio.PlayMusic(2);
    audio.StopMusic(2);
    audio.FadeOutMusic(1.0f);
    // Every stop or fade-out is listed as -1, even StopMusic(2), which names its track.
    EXPECT_EQ(audio.Music, (std::vector<int32_t>{0, 1, -1, 2, -1, -1}));
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    EXPECT_FALSE(audio.IsMusicPlaying(0));  // fading out
    // No Update ran since the fade-in began, so track 0 is still at 0 and the next fade-in starts
    // from there: 0.4 s of one second gives 0.4.
    EXPECT_FLOAT_EQ(audio.Tracks().GainOf(0), 0.0f);
    audio.FadeInMusic(0, 1.0f);
    audio.Update(0.4f);
    EXPECT_FLOAT_EQ(audio.Tracks().GainOf(0), 0.4f);
    EXPECT_TRUE(audio.IsMusicPlaying(0));
}

TEST(RecordingAudioDevice, KeepsTheListener) {
    RecordingAudioDevice audio;
    EXPECT_FALSE(audio.HasListener());
    audio.SetListener({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(audio.HasListener());
    EXPECT_EQ(audio.Listener()->Position, (Vector3{1, 2, 3}));
}

TEST(AudioDeviceFallback, IsSilenceThatRemembersNothing) {
    AudioDevice& silence = AudioDevice::Fallback();
    silence.PlayMusic(0);
    silence.SetListener({}, {});
    silence.SetMusicMuted(true);
    EXPECT_FALSE(silence.IsMusicPlaying(0));
    EXPECT_FALSE(silence.HasListener());
    EXPECT_FALSE(silence.IsMusicMuted());
    EXPECT_EQ(&Audio::Get(), &silence);
}

}  // namespace
}  // namespace halvorn
