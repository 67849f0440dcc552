/*
 * Checks the list of music tracks on its own, with no audio device. Starting and stopping a track
 * change the list at once, while a fade moves only when Advance is given seconds. A track on its
 * way out stays in the list with a falling gain, but it no longer counts as playing or current.
 */
#include <gtest/gtest.h>

#include "engine/audio/MusicTracks.h"

namespace halvorn {
namespace {

constexpr int32_t AMBIENCE = 0;
constexpr int32_t FLAME = 1;
constexpr int32_t SAW = 2;

// Keeps the order of the list, so the comparisons below check the order of the tracks as well as
// their presence.
std::vector<int32_t> Ids(const MusicTracks& tracks) {
    std::vector<int32_t> ids;
    for (const MusicTracks::Track& track : tracks.Tracks()) ids.push_back(track.Id);
    return ids;
}

TEST(MusicTracks, PlayStartsAtFullVolumeAndSeveralTracksSoundTogether) {
    MusicTracks tracks;
    tracks.Play(AMBIENCE);
    tracks.Play(FLAME);
    tracks.Play(AMBIENCE);  // already on: keeps its place, is not started again
    EXPECT_EQ(Ids(tracks), (std::vector<int32_t>{AMBIENCE, FLAME}));
    EXPECT_EQ(tracks.GainOf(AMBIENCE), 1.0f);
    EXPECT_TRUE(tracks.IsPlaying(FLAME));
    // The repeated Play of AMBIENCE did not make it current: FLAME is still the track started
    // last.
    EXPECT_EQ(tracks.Current(), FLAME);
    EXPECT_FALSE(tracks.IsPlaying(SAW));
    EXPECT_EQ(tracks.GainOf(SAW), 0.0f);
}

TEST(MusicTracks, FadeInRisesEvenlyToFull) {
    MusicTracks tracks;
    tracks.FadeIn(AMBIENCE, 1.0f);
    EXPECT_TRUE(tracks.IsPlaying(AMBIENCE));
    EXPECT_EQ(tracks.GainOf(AMBIENCE), 0.0f);
    tracks.Advance(0.25f);
    EXPECT_FLOAT_EQ(tracks.GainOf(AMBIENCE), 0.25f);
    // 0.25 and 2.0 seconds add up to more than the one-second fade, and the gain must stop at 1
    // instead of reaching 2.25.
    tracks.Advance(2.0f);
    EXPECT_FLOAT_EQ(tracks.GainOf(AMBIENCE), 1.0f);
    tracks.FadeIn(AMBIENCE, 1.0f);  // already full: stays full
    EXPECT_FLOAT_EQ(tracks.GainOf(AMBIENCE), 1.0f);
}

TEST(MusicTracks, FadeOutTakesTheCurrentTrackDownAndThenOff) {
    MusicTracks tracks;
    tracks.Play(AMBIENCE);
    tracks.Play(FLAME);
    tracks.FadeOutCurrent(1.0f);
    EXPECT_FALSE(tracks.IsPlaying(FLAME));  // on its way out
    EXPECT_EQ(tracks.Current(), AMBIENCE);
    tracks.Advance(0.5f);
    EXPECT_FLOAT_EQ(tracks.GainOf(FLAME), 0.5f);
    EXPECT_EQ(Ids(tracks), (std::vector<int32_t>{AMBIENCE, FLAME}));
    // The two halves use up the fade exactly; at gain 0 the track leaves the list.
    tracks.Advance(0.5f);
    EXPECT_EQ(Ids(tracks), (std::vector<int32_t>{AMBIENCE}));
    EXPECT_EQ(tracks.GainOf(AMBIENCE), 1.0f);
}

TEST(MusicTracks, FadingInATrackOnItsWayOutTurnsItBackFromWhereItIs) {
    MusicTracks tracks;
    tracks.Play(AMBIENCE);
    tracks.Play(FLAME);
    tracks.FadeOutCurrent(1.0f);
    tracks.Advance(0.75f);
    tracks.FadeIn(FLAME, 1.0f);
    // 0.75 s of a one-second fade-out leaves 0.25. The fade-in goes on from there, so another 0.5
    // s gives 0.75.
    EXPECT_FLOAT_EQ(tracks.GainOf(FLAME), 0.25f);
    EXPECT_EQ(tracks.Current(), FLAME);
    tracks.Advance(0.5f);
    EXPECT_FLOAT_EQ(tracks.GainOf(FLAME), 0.75f);
    tracks.FadeOutCurrent(1.0f);
    tracks.Play(FLAME);  // back to full at once
    EXPECT_EQ(tracks.GainOf(FLAME), 1.0f);
    EXPECT_TRUE(tracks.IsPlaying(FLAME));
}

TEST(MusicTracks, StopsTheCurrentTrackOrOneById) {
    MusicTracks tracks;
    tracks.Play(SAW);
    tracks.FadeIn(AMBIENCE, 1.0f);
    tracks.Play(FLAME);
    tracks.StopCurrent();
    EXPECT_EQ(Ids(tracks), (std::vector<int32_t>{SAW, AMBIENCE}));
    tracks.Stop(SAW);
    EXPECT_EQ(Ids(tracks), (std::vector<int32_t>{AMBIENCE}));
    tracks.Stop(FLAME);  // not on: nothing happens
    // AMBIENCE is still at gain 0, since its fade-in was never advanced, yet it counts as current
    // and is the one stopped.
    tracks.StopCurrent();
    EXPECT_TRUE(tracks.Tracks().empty());
    tracks.StopCurrent();
    tracks.FadeOutCurrent(1.0f);
    EXPECT_EQ(tracks.Current(), std::nullopt);
}

TEST(MusicTracks, FadesOfNoLengthAreImmediate) {
    MusicTracks tracks;
    tracks.FadeIn(AMBIENCE, 0.0f);
    EXPECT_EQ(tracks.GainOf(AMBIENCE), 1.0f);
    // A negative length acts like zero: the track is gone without an Advance.
    tracks.FadeOutCurrent(-1.0f);
    EXPECT_TRUE(tracks.Tracks().empty());
}

}  // namespace
}  // namespace halvorn
