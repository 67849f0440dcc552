#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace halvorn {

// Which looping tracks sound and how loud, keyed by music id. Several play at once: the outdoor
// ambience goes on under a weapon's loop. "The current music", the one a plain stop or fade-out means,
// is the track started last that is still playing.
class MusicTracks {
public:
    struct Track {
        int32_t Id = 0;
        float Gain = 0.0f;  // 0..1
        float Target = 1.0f;
        float RatePerSecond = 0.0f;  // how fast Gain moves to Target
    };

    // Full volume at once. A track that already plays keeps its place in the loop.
    void Play(int32_t id);
    // From silence, or from where a fade-out had brought it, up to full in `seconds`.
    void FadeIn(int32_t id, float seconds);
    void Stop(int32_t id);
    void StopCurrent();
    // Down to silence in `seconds`; it stops when silent. Nothing happens when no track plays.
    void FadeOutCurrent(float seconds);
    // Moves the fades on; tracks that have faded out are taken off.
    void Advance(float seconds);

    // Playing and not on its way out.
    bool IsPlaying(int32_t id) const;
    std::optional<int32_t> Current() const;
    // 0 for a track that is off.
    float GainOf(int32_t id) const;
    // In the order they were started.
    const std::vector<Track>& Tracks() const { return _tracks; }

private:
    Track* Find(int32_t id);
    const Track* Find(int32_t id) const;
    // The track, moved to the end (the latest started) when it was off or fading out.
    Track& Start(int32_t id);
    void FadeTo(Track& track, float target, float seconds);

    std::vector<Track> _tracks;
};

}  // namespace halvorn
