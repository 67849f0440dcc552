/*
 * Describes the music tracks and the looping weapon sounds as recipes. The two tunes are written
 * as notes for small sets of instruments, timed in beats, and Arrange turns them into a
 * ClipRecipe; the weapon loops skip notes and go through Loop, which makes sustained tones
 * repeatable. The tunes fill four bars of four beats, so a change to one part's length must be
 * matched in the others.
 */
#include "game/presentation/SoundMusicRecipes.h"

#include "engine/audio/Tune.h"
#include "engine/audio/Voice.h"

namespace halvorn {

namespace {

using enum Waveform;

// Four bars in A minor (Am, F, C, G) at a steady walk: outside the walls, alert but not alarmed.
Tune OutsideTune() {
    // Pitched instruments are struck at 0 because each note brings its own pitch as a MIDI number.
    // A note lists its start, length and pitch, then an optional level.
    const Instrument bass{Struck(Triangle, 0, 0.2f, 0.55f).Sustain(0.6f, 0.05f).LowPass(1200)};
    const Instrument lead{
        Struck(Square, 0, 0.15f, 0.22f).Sustain(0.5f, 0.08f).Duty(0.25f).LowPass(2800).Vibrato(5, 0.12f)};
    const Instrument pad{Struck(Saw, 0, 0.3f, 0.08f).Attack(0.25f).Sustain(0.8f, 0.4f).LowPass(900)};
    const Instrument kick{Struck(Sine, 0, 0.16f, 0.8f), 30.0f};
    const Instrument snare{NoiseBurst(0.12f, 0.3f).LowPass(5000).HighPass(700).Seed(3)};
    const Instrument hat{NoiseBurst(0.035f, 0.12f).HighPass(6000).Seed(7)};

    Tune tune{.BeatsPerMinute = 104.0f, .Bars = 4, .Peak = 0.6f};
    TunePart bassPart{bass};
    TunePart padPart{pad};
    const float roots[] = {45, 41, 48, 43};  // A2 F2 C3 G2
    // The chords are turned so that their notes stay between 53 and 64, which keeps the pad from
    // leaping as the harmony changes.
    const float chords[][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        const auto first = static_cast<float>(bar * 4);
        for (float eighth : {0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 3.5f}) {
            // Comparing floats exactly works here because 1.5 and 3.5 have exact binary forms and
            // come straight from the list. In the second bar (root 41, first beat 4) the note at
            // beat 5.5 becomes 53.
            const bool octave = eighth == 1.5f || eighth == 3.5f;
            bassPart.Notes.push_back({first + eighth, 0.45f, roots[bar] + (octave ? 12.0f : 0.0f)});
        }
        for (float note : chords[bar]) padPart.Notes.push_back({first, 3.8f, note, 1.0f});
    }
    // Each row is one bar, and its lengths add up to four beats. The last note starts at 15.5 and
    // ends on 16, where the tune begins again.
    TunePart leadPart{
        lead, {{0, 1, 76},     {1, 0.5f, 72},     {1.5f, 0.5f, 74}, {2, 1, 76},        {3, 1, 69},
               {4, 1, 77},     {5, 0.5f, 76},     {5.5f, 0.5f, 74}, {6, 1.5f, 72},     {7.5f, 0.5f, 69},
               {8, 1, 79},     {9, 1, 76},        {10, 0.5f, 72},   {10.5f, 0.5f, 74}, {11, 1, 76},
               {12, 1.5f, 74}, {13.5f, 0.5f, 71}, {14, 1, 67},      {15, 0.5f, 71},    {15.5f, 0.5f, 74}}};
    TunePart kickPart{kick};
    TunePart snarePart{snare};
    TunePart hatPart{hat};
    // Kick on even beats and snare on odd ones, counted from 0; the hat plays every half beat,
    // softer in between.
    for (int beat = 0; beat < 16; ++beat) {
        const auto at = static_cast<float>(beat);
        if (beat % 2 == 0) kickPart.Notes.push_back({at, 0.2f, 52});
        if (beat % 2 == 1) snarePart.Notes.push_back({at, 0.12f, 120});
        hatPart.Notes.push_back({at, 0.05f, 127, 1.0f});
        hatPart.Notes.push_back({at + 0.5f, 0.05f, 127, 0.6f});
    }
    // One softer extra kick between beats 14 and 15 pushes the last bar back towards the start.
    kickPart.Notes.push_back({14.5f, 0.2f, 52, 0.7f});
    tune.Parts = {bassPart, padPart, leadPart, kickPart, snarePart, hatPart};
    return tune;
}

// Four bars in C major (C, Am, F, G), slow and without drums: at home behind the walls, a rest between
// trips that still keeps the game from falling silent.
Tune BaseTune() {
    const Instrument bass{Struck(Triangle, 0, 0.4f, 0.45f).Sustain(0.7f, 0.2f).LowPass(900)};
    const Instrument pad{Struck(Saw, 0, 0.5f, 0.06f).Attack(0.6f).Sustain(0.8f, 0.8f).LowPass(700)};
    const Instrument pluck{Struck(Triangle, 0, 0.5f, 0.3f).Sustain(0.3f, 0.3f).LowPass(2400)};

    Tune tune{.BeatsPerMinute = 80.0f, .Bars = 4, .Peak = 0.4f};
    TunePart bassPart{bass};
    TunePart padPart{pad};
    TunePart pluckPart{pluck};
    const float roots[] = {48, 45, 41, 43};  // C3 A2 F2 G2
    const float chords[][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        const auto first = static_cast<float>(bar * 4);
        bassPart.Notes.push_back({first, 1.8f, roots[bar]});
        // Seven semitones up is the fifth of the chord, played softer in the second half of the
        // bar.
        bassPart.Notes.push_back({first + 2.0f, 1.8f, roots[bar] + 7.0f, 0.7f});
        for (float note : chords[bar]) padPart.Notes.push_back({first, 3.9f, note, 1.0f});
        // The chord broken upwards an octave above the pad, one note a beat, closing on the root above.
        for (int beat = 0; beat < 4; ++beat) {
            // On beat 3 the index wraps to the chord's lowest note, raised two octaves instead of
            // one: 60, 64, 67 becomes 72, 76, 79, 84.
            const float pitch = chords[bar][beat % 3] + (beat == 3 ? 24.0f : 12.0f);
            pluckPart.Notes.push_back(
                {first + static_cast<float>(beat), 0.9f, pitch, beat == 0 ? 0.9f : 0.6f});
        }
    }
    tune.Parts = {bassPart, padPart, pluckPart};
    return tune;
}

// Steady is given each tone with the loop length and may return several, which are all added.
// LoopSeconds takes the same length, so the two must stay equal or the tones would not fit the
// repeat.
ClipRecipe Loop(float seconds, std::initializer_list<Tone> tones, float peak, float drive) {
    ClipRecipe recipe{.Peak = peak, .Drive = drive, .LoopSeconds = seconds};
    for (const Tone& tone : tones) {
        for (const Tone& half : Steady(tone, seconds)) recipe.Tones.push_back(half);
    }
    return recipe;
}

}  // namespace

ClipRecipe MusicRecipe(MusicId music) {
    switch (music) {
        case MusicId::OutsideMusic:
            return Arrange(OutsideTune());
        case MusicId::BaseMusic:
            return Arrange(BaseTune());
        case MusicId::Wpn08FlameThrower:  // the roar of the flame with crackle in it
            // The tremolo rates of 7 and 13 Hz make 14 and 26 whole swings in 2 s, so they are
            // back at their starting point when the loop repeats.
            return Loop(2.0f,
                        {NoiseBurst(1, 1.0f).LowPass(900).Tremolo(7, 0.3f).Seed(81),
                         NoiseBurst(1, 0.35f, 400).HighPass(1500).Tremolo(13, 0.8f).Seed(83),
                         NoiseBurst(1, 0.5f).LowPass(250).Seed(85)},
                        0.6f, 1.5f);
        case MusicId::Wpn13ChainsawLoop:  // the two-stroke idling, ready to bite
            // In 1 s the pitches of 60 and 120 Hz and the tremolos of 12 and 24 Hz all complete
            // whole cycles; a fractional rate would be cut off mid-cycle at the seam.
            return Loop(1.0f,
                        {Struck(Saw, 60, 1, 0.7f).LowPass(900).Tremolo(12, 0.5f),
                         Struck(Square, 120, 1, 0.3f).Duty(0.3f).LowPass(1400).Tremolo(12, 0.5f),
                         NoiseBurst(1, 0.25f).LowPass(1500).Tremolo(24, 0.6f).Seed(87)},
                        0.5f, 2.5f);
    }
    // An id that matches no case gets a recipe without tones; RenderMusic turns away unnamed ids
    // before asking.
    return {};
}

}  // namespace halvorn
