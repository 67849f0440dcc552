#include "engine/audio/Tune.h"

#include <cmath>

namespace halvorn {

ClipRecipe Arrange(const Tune& tune) {
    ClipRecipe recipe{.Peak = tune.Peak, .Drive = tune.Drive, .LoopSeconds = tune.Seconds()};
    const float beat = tune.BeatSeconds();
    for (const TunePart& part : tune.Parts) {
        for (const Note& note : part.Notes) {
            Tone tone = part.Voice.Sound;
            tone.Start = note.Beat * beat;
            tone.Length = note.Beats * beat;
            tone.FromHz = MidiToHz(note.Pitch);
            tone.ToHz =
                part.Voice.DropSemitones != 0.0f ? MidiToHz(note.Pitch - part.Voice.DropSemitones) : 0.0f;
            tone.Volume *= note.Volume;
            // Each noise hit its own grain, or every hi-hat would be a copy of the first.
            tone.Seed = part.Voice.Sound.Seed + static_cast<uint32_t>(std::lround(note.Beat * 97.0f));
            recipe.Tones.push_back(tone);
        }
    }
    return recipe;
}

}  // namespace halvorn
