/*
 * Keeps a list of track ids with their gains and makes no sound itself. Play and FadeIn put a
 * track in through Start, then FadeTo sets where its gain goes and how fast. Gains in a timed fade
 * change only in Advance, so fades stand still unless it is called with the time that has passed.
 */
#include "engine/audio/MusicTracks.h"

#include <algorithm>

namespace halvorn {

namespace {

bool IsFadingOut(const MusicTracks::Track& track) {
    return track.Target <= 0.0f;
}

// One lookup for the const and the mutable list.
template <class Tracks>
auto FindIn(Tracks& tracks, int32_t id) -> decltype(tracks.data()) {
    auto found =
        std::find_if(tracks.begin(), tracks.end(), [id](const auto& track) { return track.Id == id; });
    return found != tracks.end() ? &*found : nullptr;
}

}  // namespace

MusicTracks::Track* MusicTracks::Find(int32_t id) {
    return FindIn(_tracks, id);
}

const MusicTracks::Track* MusicTracks::Find(int32_t id) const {
    return FindIn(_tracks, id);
}

// The returned reference points into the vector, so it holds only until the next track is added or
// erased.
MusicTracks::Track& MusicTracks::Start(int32_t id) {
    Track* existing = Find(id);
    if (existing != nullptr && !IsFadingOut(*existing)) return *existing;
    // Gain is copied before Stop erases the element `existing` points at; the new entry takes over
    // that level, so the volume does not jump.
    Track track{.Id = id, .Gain = existing != nullptr ? existing->Gain : 0.0f};
    if (existing != nullptr) Stop(id);
    _tracks.push_back(track);
    return _tracks.back();
}

void MusicTracks::FadeTo(Track& track, float target, float seconds) {
    track.Target = target;
    // The rate spans the full range, not the distance left: from Gain 0.25 with 2 seconds it is
    // 0.5 per second, and full volume comes after 1.5 seconds.
    if (seconds > 0.0f) {
        track.RatePerSecond = 1.0f / seconds;
    } else {
        track.Gain = target;
        track.RatePerSecond = 0.0f;
    }
}

void MusicTracks::Play(int32_t id) {
    FadeTo(Start(id), 1.0f, 0.0f);
}

void MusicTracks::FadeIn(int32_t id, float seconds) {
    Track& track = Start(id);
    if (track.Gain < 1.0f) FadeTo(track, 1.0f, seconds);
}

void MusicTracks::Stop(int32_t id) {
    std::erase_if(_tracks, [id](const Track& track) { return track.Id == id; });
}

void MusicTracks::StopCurrent() {
    if (const std::optional<int32_t> current = Current()) Stop(*current);
}

void MusicTracks::FadeOutCurrent(float seconds) {
    if (const std::optional<int32_t> current = Current()) {
        FadeTo(*Find(*current), 0.0f, seconds);
        // Without a fade the track goes now; otherwise it would stay listed until the next
        // Advance.
        if (seconds <= 0.0f) Stop(*current);
    }
}

void MusicTracks::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    for (Track& track : _tracks) {
        const float step = track.RatePerSecond * seconds;
        // min and max stop the gain at Target, however large the step.
        track.Gain = track.Gain < track.Target ? std::min(track.Target, track.Gain + step)
                                               : std::max(track.Target, track.Gain - step);
    }
    std::erase_if(_tracks, [](const Track& track) { return IsFadingOut(track) && track.Gain <= 0.0f; });
}

bool MusicTracks::IsPlaying(int32_t id) const {
    const Track* track = Find(id);
    return track != nullptr && !IsFadingOut(*track);
}

std::optional<int32_t> MusicTracks::Current() const {
    for (auto track = _tracks.rbegin(); track != _tracks.rend(); ++track) {
        if (!IsFadingOut(*track)) return track->Id;
    }
    return std::nullopt;
}

float MusicTracks::GainOf(int32_t id) const {
    const Track* track = Find(id);
    return track != nullptr ? track->Gain : 0.0f;
}

}  // namespace halvorn
