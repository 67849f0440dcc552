#include <gtest/gtest.h>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace halvorn {
namespace {

constexpr int32_t UNKNOWN = 99;

// A second of tone per sound id below 50 and per music id below 3: long enough that every sound
// started in a test is still playing at its end.
class ToneClips final : public ClipSource {
public:
    mutable int Rendered = 0;

    std::optional<AudioClip> RenderSound(int32_t soundId, int sampleRate) const override {
        if (soundId < 0 || soundId >= 50) return std::nullopt;
        ++Rendered;
        return Render(
            {.Tones = {Struck(Waveform::Sine, 200.0f + 10.0f * static_cast<float>(soundId), 1.0f, 1.0f)}},
            sampleRate);
    }
    std::optional<AudioClip> RenderMusic(int32_t musicId, int sampleRate) const override {
        if (musicId < 0 || musicId >= 3) return std::nullopt;
        ++Rendered;
        return Render(
            {.Tones = Steady(Struck(Waveform::Triangle, 110.0f, 1.0f, 1.0f), 1.0f), .LoopSeconds = 1.0f},
            sampleRate);
    }
};

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    LogCapture log;
    ToneClips clips;
    std::unique_ptr<MixerAudioDevice> device;

    void SetUp() override {
        auto opened = MixerAudioDevice::Open(clips, {.Driver = "dummy"});
        ASSERT_TRUE(opened.ok()) << opened.error();
        device = std::move(opened).value();
    }
};

TEST_F(MixerAudioDeviceTest, PlaysFortySoundsOnThirtyTwoChannelsByMakingWayForTheOldest) {
    EXPECT_EQ(device->Frequency(), 48000);
    for (int32_t id = 0; id < 40; ++id) device->PlaySound(id, std::nullopt);
    EXPECT_EQ(device->GetCounters().SoundsStarted, 40);
    EXPECT_EQ(device->GetCounters().SoundsStolen, 8);
    EXPECT_EQ(device->PlayingSounds(), 32);
    device->PlaySound(0, std::nullopt);
    EXPECT_EQ(clips.Rendered, 40);  // a clip is rendered once, on first play
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MixerAudioDeviceTest, PreparedClipsAreNotRenderedAgainOnPlay) {
    const int32_t sounds[] = {1, 2};
    const int32_t music[] = {0};
    device->Prepare(sounds, music);
    EXPECT_EQ(clips.Rendered, 3);
    device->PlaySound(1, std::nullopt);
    device->FadeInMusic(0, 1.0f);
    EXPECT_EQ(clips.Rendered, 3);
    EXPECT_EQ(device->GetCounters().SoundsStarted, 1);
}

TEST_F(MixerAudioDeviceTest, SkipsSoundsOutOfHearingOrWithoutAClip) {
    device->SetListener({0, 0, 0}, Quaternion::Identity());
    device->PlaySound(1, Vector3{0, 0, 10});
    device->PlaySound(2, Vector3{0, 0, 500});
    device->PlaySound(UNKNOWN, std::nullopt);
    device->PlaySound(UNKNOWN, std::nullopt);
    EXPECT_EQ(device->GetCounters().SoundsStarted, 1);
    EXPECT_EQ(device->GetCounters().SoundsSkipped, 3);
    EXPECT_TRUE(device->HasListener());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // said once per id
    EXPECT_TRUE(log.Contains("no clip for sound id 99"));
}

TEST_F(MixerAudioDeviceTest, TheSoundSwitchSilencesWhatPlaysAndWhatComes) {
    device->PlaySound(1, std::nullopt);
    device->SetSoundMuted(true);
    EXPECT_EQ(device->PlayingSounds(), 0);
    device->PlaySound(1, std::nullopt);
    EXPECT_EQ(device->PlayingSounds(), 0);
    device->SetSoundMuted(false);
    device->PlaySound(1, std::nullopt);
    EXPECT_EQ(device->PlayingSounds(), 1);
    EXPECT_FALSE(device->IsSoundMuted());
}

TEST_F(MixerAudioDeviceTest, TheMusicSwitchMutesTheLoopsWithoutStoppingThem) {
    device->PlayMusic(0);
    device->PlayMusic(1);
    EXPECT_EQ(device->MusicChannelVolume(0), 128);
    device->SetMusicMuted(true);
    EXPECT_EQ(device->MusicChannelVolume(0), 0);
    EXPECT_EQ(device->MusicChannelVolume(1), 0);
    device->PlayMusic(2);
    EXPECT_EQ(device->MusicChannelVolume(2), 0);
    device->SetMusicMuted(false);
    EXPECT_EQ(device->MusicChannelVolume(1), 128);
    EXPECT_TRUE(device->IsMusicPlaying(0));
    device->PlaySound(3, std::nullopt);
    EXPECT_EQ(device->PlayingSounds(), 1);  // sounds never take a music channel
}

TEST_F(MixerAudioDeviceTest, FadesMusicInAndOutOverRealTime) {
    device->FadeInMusic(0, 1.0f);
    EXPECT_EQ(device->MusicChannelVolume(0), 0);
    device->Update(0.5f);
    EXPECT_EQ(device->MusicChannelVolume(0), 64);
    device->Update(0.5f);
    EXPECT_EQ(device->MusicChannelVolume(0), 128);
    device->PlayMusic(1);
    device->FadeOutMusic(1.0f);  // the current one: the track started last
    device->Update(0.25f);
    EXPECT_EQ(device->MusicChannelVolume(1), 96);
    device->Update(1.0f);
    EXPECT_EQ(device->MusicChannelVolume(1), std::nullopt);
    device->StopMusic(0);
    EXPECT_EQ(device->MusicChannelVolume(0), std::nullopt);
    EXPECT_FALSE(device->IsMusicPlaying(0));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MixerAudioDeviceTest, OnlyOneIsOpenAtATimeAndClosingFreesTheMixer) {
    EXPECT_FALSE(MixerAudioDevice::Open(clips, {.Driver = "dummy"}).ok());
    EXPECT_TRUE(log.Contains("already open"));
    device.reset();
    auto again = MixerAudioDevice::Open(clips, {.Driver = "dummy"});
    ASSERT_TRUE(again.ok()) << again.error();
    again.value()->PlayMusic(0);
    EXPECT_TRUE(again.value()->IsMusicPlaying(0));
}

// No sound on the machine is no fault: one info line, nothing at error level, and the reason in the
// result.
TEST(MixerAudioDevice, WithoutAnAudioDeviceTheGameStaysSilentAndSaysSoInOneLine) {
    LogCapture log;
    ToneClips clips;
    auto opened = MixerAudioDevice::Open(clips, {.Driver = "no-such-driver"});
    ASSERT_FALSE(opened.ok());
    EXPECT_NE(opened.error().find("no audio driver could start (asked for \"no-such-driver\")"),
              std::string::npos)
        << opened.error();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].Message, "no sound device: playing silent");
    EXPECT_EQ(&Audio::Get(), &AudioDevice::Fallback());
    // And nothing is left half open: the next attempt with a driver that works succeeds.
    EXPECT_TRUE(MixerAudioDevice::Open(clips, {.Driver = "dummy"}).ok());
}

// Where the machine has no sound card (as in a container), ALSA's own lines about the missing card
// would reach the terminal; where it has one, the device opens and there is nothing to print either.
TEST(MixerAudioDevice, TheDefaultDriverWritesNothingToTheTerminal) {
    LogCapture log;
    ToneClips clips;
    testing::internal::CaptureStderr();
    auto opened = MixerAudioDevice::Open(clips);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(MixerAudioDevice, RefusesSettingsItCannotOpenWith) {
    LogCapture log;
    ToneClips clips;
    EXPECT_FALSE(MixerAudioDevice::Open(clips, {.SoundChannels = 0, .Driver = "dummy"}).ok());
    EXPECT_FALSE(MixerAudioDevice::Open(clips, {.Frequency = 0, .Driver = "dummy"}).ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace halvorn
