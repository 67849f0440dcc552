#pragma once

#include <vector>

#include "engine/audio/Synth.h"

namespace halvorn {

// How one part of a tune sounds: every note becomes a tone of this kind at the note's pitch.
struct Instrument {
    Tone Sound;                  // Start, Length and pitch are taken from each note
    float DropSemitones = 0.0f;  // pitch fall over a note: drums
};

struct Note {
    float Beat = 0.0f;    // from the start of the tune
    float Beats = 1.0f;   // held for
    float Pitch = 69.0f;  // as a note number, 69 = 440 Hz
    float Volume = 1.0f;
};

struct TunePart {
    Instrument Voice;
    std::vector<Note> Notes;
};

// A few bars that loop: the tune is exactly Bars bars long and what rings past the end wraps round.
struct Tune {
    float BeatsPerMinute = 120.0f;
    int Bars = 4;
    int BeatsPerBar = 4;
    std::vector<TunePart> Parts;
    float Peak = 0.7f;
    float Drive = 1.0f;

    float BeatSeconds() const { return 60.0f / BeatsPerMinute; }
    float Seconds() const { return BeatSeconds() * static_cast<float>(Bars * BeatsPerBar); }
};

ClipRecipe Arrange(const Tune& tune);

}  // namespace halvorn
