/*
 * Describes each sound effect as a stack of shaped tones and synthesises nothing itself. A case of
 * the switch lists pitched tones from Struck and noise from NoiseBurst, bends them with chained
 * calls, and sets Peak and sometimes Drive for the whole clip. Several gun sounds share Shot, so a
 * change there is heard in all of them. Pitches are in hertz, with musical notes converted by
 * MidiToHz, and times are in seconds. SoundLibrary takes the finished recipe, scales its Peak by
 * the configured volume and renders it.
 */
#include "game/presentation/SoundEffectRecipes.h"

#include "engine/audio/Voice.h"

namespace halvorn {

namespace {

using enum Waveform;

// Gun shots share a shape: a crack of noise closing down fast over a falling body tone. What sets the
// guns apart is how long, how low and how dirty.
ClipRecipe Shot(float seconds, float brightHz, float bodyFromHz, float bodyToHz, Waveform body, float drive,
                uint32_t seed) {
    // The noise cutoff falls to a tenth of where it starts, and the body gets 0.6 of the shot's
    // length, so the crack outlasts it. The pistol, at 0.11 s and 6500 Hz, closes down to 650 Hz
    // over a body of 0.066 s. The seed reaches only the noise.
    return {.Tones = {NoiseBurst(seconds, 1.0f).LowPass(brightHz, brightHz / 10.0f).Seed(seed),
                      Struck(body, bodyFromHz, seconds * 0.6f, 0.7f).Glide(bodyToHz).LowPass(3000.0f)},
            .Peak = 0.85f,
            .Drive = drive};
}

// Starts a note every `step` seconds and lets each ring for 2.5 steps, so neighbours overlap; the
// last gets its own length. Each note is doubled by a quieter, shorter sine an octave up. With a
// step of 0.09 the four notes of the boss sting start at 0, 0.09, 0.18 and 0.27 s, the first three
// last 0.225 s, and the last ends at 0.87 s.
ClipRecipe Arpeggio(std::initializer_list<float> notes, float step, float lastSeconds, Waveform wave,
                    float peak) {
    ClipRecipe recipe{.Peak = peak};
    float start = 0.0f;
    size_t index = 0;
    for (float note : notes) {
        // The index is raised before the comparison, so it equals the size exactly on the final
        // note.
        const bool last = ++index == notes.size();
        const float seconds = last ? lastSeconds : step * 2.5f;
        recipe.Tones.push_back(Struck(wave, MidiToHz(note), seconds, 0.6f).At(start).LowPass(4000.0f));
        recipe.Tones.push_back(Struck(Sine, MidiToHz(note + 12.0f), seconds * 0.6f, 0.25f).At(start));
        start += step;
    }
    return recipe;
}

}  // namespace

// Builds a fresh recipe on each call and keeps no state, so the same id gives the same recipe. No
// seed written out in this switch is used twice, which keeps those noises from being copies of one
// another; pick an unused number for a new one.
ClipRecipe SoundEffectRecipe(SoundId sound) {
    switch (sound) {
        case SoundId::AfterBossDeath:  // the victory sting after the boom
            // The notes 72, 76, 79 and 84 are a C major chord closed by its octave.
            return Arpeggio({72, 76, 79, 84}, 0.09f, 0.6f, Triangle, 0.75f);
        case SoundId::AirdropCollect:
            // The sweep rises from 600 to 1800 Hz, and two sines a fifth apart (88 and 95) enter
            // at 0.12 and 0.2 s, before its 0.25 s are over, so they seem to grow out of it.
            return {.Tones = {Struck(Sine, 600, 0.25f, 0.6f).Glide(1800).Attack(0.02f),
                              Struck(Sine, MidiToHz(88), 0.3f, 0.5f).At(0.12f),
                              Struck(Sine, MidiToHz(95), 0.35f, 0.4f).At(0.2f)},
                    .Peak = 0.7f};
        case SoundId::BaseEnter:  // a soft two-note chime falling home
            // The chime steps down a fifth, from 79 to 72, with a faint sine an octave above the
            // first note. The second note starts at 0.15 s while the first still rings.
            return {
                .Tones = {Struck(Triangle, MidiToHz(79), 0.35f, 0.6f), Struck(Sine, MidiToHz(91), 0.2f, 0.2f),
                          Struck(Triangle, MidiToHz(72), 0.45f, 0.6f).At(0.15f)},
                .Peak = 0.55f};
        case SoundId::BaseExit:  // a chime rising higher, out into a breath of wind
            // The wind is noise whose cutoff opens from 400 to 1500 Hz; its slow attack of 0.3 s
            // leaves the start to the chime.
            return {.Tones = {Struck(Triangle, MidiToHz(76), 0.3f, 0.6f),
                              Struck(Triangle, MidiToHz(84), 0.45f, 0.6f).At(0.15f),
                              NoiseBurst(0.8f, 0.3f).LowPass(400, 1500).Attack(0.3f)},
                    .Peak = 0.55f};
        case SoundId::BossDeath:
            // Noise closing from 900 to 60 Hz covers a sine sinking from 90 to 28 Hz. The noise is
            // the longest layer at 1.3 s, so the rumble remains after both pitched tones.
            return {.Tones = {NoiseBurst(1.3f, 1.0f).LowPass(900, 60).Seed(11),
                              Struck(Sine, 90, 1.0f, 1.0f).Glide(28),
                              Struck(Saw, 55, 0.8f, 0.3f).Glide(30).LowPass(400)},
                    .Peak = 0.95f,
                    .Drive = 2.5f};
        case SoundId::BulletDrop:  // a box of rounds set down: a dull metal clunk, and the rounds settling
            // The second knock starts at 0.07 s, just as the first one's length is used up, and is
            // lower and quieter, so the two are heard apart. Both glide down, where the pickup
            // sound below glides up.
            return {.Tones = {Struck(Square, 620, 0.07f, 0.5f).Glide(480).LowPass(2500),
                              Struck(Triangle, 1240, 0.05f, 0.3f), NoiseBurst(0.02f, 0.3f).LowPass(3000),
                              Struck(Square, 540, 0.06f, 0.3f).Glide(430).LowPass(2000).At(0.07f)},
                    .Peak = 0.5f};
        case SoundId::BulletTake:  // and picked up: brighter, rising, with a ring after it
            return {.Tones = {Struck(Square, 900, 0.05f, 0.4f).Glide(1250).LowPass(4000),
                              Struck(Triangle, 1800, 0.06f, 0.3f).At(0.015f),
                              Struck(Sine, 2500, 0.08f, 0.2f).At(0.04f)},
                    .Peak = 0.45f};
        case SoundId::EnemyDeath:  // a round pop
            return {.Tones = {Struck(Sine, 520, 0.14f, 1.0f).Glide(110),
                              NoiseBurst(0.06f, 0.5f).LowPass(2500, 400)},
                    .Peak = 0.7f};
        case SoundId::GemCollect:  // a crystal ping with a fifth above it
            // From 91 to 98 is seven semitones, a fifth; 103 lies an octave above the first note
            // and adds a short sparkle 0.03 s later.
            return {.Tones = {Struck(Sine, MidiToHz(91), 0.35f, 0.7f), Struck(Sine, MidiToHz(98), 0.3f, 0.4f),
                              Struck(Triangle, MidiToHz(103), 0.12f, 0.2f).At(0.03f)},
                    .Peak = 0.6f};
        case SoundId::IndoorFootstep:  // heel on boards
            return {.Tones = {NoiseBurst(0.05f, 0.6f).LowPass(1200, 300).Seed(5),
                              Struck(Sine, 150, 0.06f, 0.7f).Glide(90)},
                    .Peak = 0.3f};
        case SoundId::OutsideFootstep:  // boot on gravel: grainier and without the knock
            return {.Tones = {NoiseBurst(0.07f, 0.7f, 5000).LowPass(3500, 900).Seed(9),
                              NoiseBurst(0.05f, 0.4f, 2500).LowPass(2000).At(0.02f).Seed(10)},
                    .Peak = 0.28f};
        case SoundId::LandmineBeep:
            return {.Tones = {Struck(Square, 1320, 0.09f, 0.6f).Sustain(0.8f, 0.01f).LowPass(5000)},
                    .Peak = 0.45f};
        case SoundId::LandmineExplode:
            // The noise lasts 0.75 s against 0.5 s for the falling sine, so the debris trails
            // after the thump.
            return {.Tones = {NoiseBurst(0.75f, 1.0f).LowPass(3500, 150).Seed(21),
                              Struck(Sine, 130, 0.5f, 0.9f).Glide(38)},
                    .Peak = 0.9f,
                    .Drive = 3.0f};
        case SoundId::LevelCompleted:  // the level-up fanfare: up the chord, then hold the top
            // The first three notes start 0.12 s apart and last 0.2 s, so they overlap. At 0.36 s
            // the top note (84), a fifth above the root (79) and a low root (48) start together;
            // move one of these and the final chord breaks up.
            return {.Tones = {Struck(Square, MidiToHz(67), 0.2f, 0.4f).Duty(0.25f).LowPass(3000),
                              Struck(Square, MidiToHz(72), 0.2f, 0.4f).Duty(0.25f).LowPass(3000).At(0.12f),
                              Struck(Square, MidiToHz(76), 0.2f, 0.4f).Duty(0.25f).LowPass(3000).At(0.24f),
                              Struck(Square, MidiToHz(84), 0.7f, 0.45f)
                                  .Duty(0.25f)
                                  .LowPass(3500)
                                  .At(0.36f)
                                  .Sustain(0.5f, 0.3f),
                              Struck(Triangle, MidiToHz(79), 0.7f, 0.35f).At(0.36f).Sustain(0.5f, 0.3f),
                              Struck(Triangle, MidiToHz(48), 0.9f, 0.5f).At(0.36f)},
                    .Peak = 0.75f};
        case SoundId::Mining:  // pick on rock: a ringing chip over a thud
            return {
                .Tones = {Struck(Triangle, 2300, 0.09f, 0.6f).Glide(2050),
                          NoiseBurst(0.03f, 0.6f).HighPass(2000), Struck(Sine, 210, 0.08f, 0.6f).Glide(110)},
                .Peak = 0.5f};
        case SoundId::PlayerDeath:  // a sad fall
            // The pitch falls two octaves, from 440 to 110 Hz, while the cutoff drops with it from
            // 1400 to 400 Hz, so the tone gets duller as it sinks.
            return {.Tones = {Struck(Saw, 440, 0.8f, 0.6f)
                                  .Glide(110)
                                  .LowPass(1400, 400)
                                  .Vibrato(6, 0.4f)
                                  .Sustain(0.4f, 0.2f),
                              NoiseBurst(0.15f, 0.6f).LowPass(600).Seed(31)},
                    .Peak = 0.7f};
        case SoundId::TurretWithPlayer:  // heavy cannon
            return Shot(0.2f, 5000, 180, 60, Square, 2.0f, 41);
        case SoundId::TurretWithSoldier:  // the same gun further off: lighter, higher
            return Shot(0.15f, 4000, 240, 80, Square, 1.8f, 42);
        case SoundId::UnlockArea:  // the till: clack of the drawer, then the bell
            // The drawer's two sounds are over by 0.04 s, which leaves a short gap before the bell
            // at 0.07 s. Three sines starting together make the bell, and the higher ones are
            // quieter and shorter, as in struck metal. A fourth, at 0.14 s, is a second strike.
            return {.Tones = {NoiseBurst(0.03f, 0.8f).HighPass(1500).Seed(51),
                              Struck(Square, 300, 0.04f, 0.4f).LowPass(1500),
                              Struck(Sine, 1760, 0.55f, 0.6f).At(0.07f),
                              Struck(Sine, 2640, 0.45f, 0.4f).At(0.07f),
                              Struck(Sine, 4230, 0.3f, 0.25f).At(0.07f),
                              Struck(Sine, 2093, 0.5f, 0.4f).At(0.14f).Vibrato(7, 0.1f)},
                    .Peak = 0.75f};
        case SoundId::Wpn01Pistol:
            return Shot(0.11f, 6500, 420, 110, Square, 1.5f, 61);
        case SoundId::Wpn02Shotgun: {
            // Shot returns its recipe by value, so the extra scatter of noise is added to this gun
            // alone. Peak and Drive stay as Shot set them.
            ClipRecipe recipe = Shot(0.32f, 3200, 95, 40, Sine, 2.5f, 62);
            recipe.Tones.push_back(NoiseBurst(0.05f, 0.4f).HighPass(1500).At(0.005f).Seed(63));
            return recipe;
        }
        case SoundId::Wpn03Smg:
            // The shortest of the Shot sounds: 0.055 s, with a body of only 0.033 s.
            return Shot(0.055f, 8000, 650, 260, Square, 1.4f, 64);
        case SoundId::Wpn04Rifle: {
            ClipRecipe recipe = Shot(0.19f, 8500, 260, 80, Saw, 2.0f, 65);
            // A bright click of 0.02 s on top of the shot. It has its own seed, 66, beside the 65
            // of the main noise.
            recipe.Tones.push_back(NoiseBurst(0.02f, 0.8f).HighPass(3000).Seed(66));
            return recipe;
        }
        case SoundId::Wpn05Grenade:  // the launcher's thump and the fuse catching
            // The hiss starts at 0.08 s and lasts 0.25 s, so it carries on after the 0.2 s thump.
            return {.Tones = {Struck(Sine, 210, 0.2f, 1.0f).Glide(65),
                              NoiseBurst(0.12f, 0.5f).LowPass(900).Seed(67),
                              NoiseBurst(0.25f, 0.2f).HighPass(4000).At(0.08f).Seed(68)},
                    .Peak = 0.8f};
        case SoundId::Wpn06Minigun:  // fires many times a second: tiny, buzzy, low
            // Not built with Shot: its cutoff stops at 400 Hz, where Shot would go down to 250,
            // and Peak is 0.6 instead of 0.85, which leaves room for shots that follow closely.
            return {.Tones = {NoiseBurst(0.07f, 1.0f).LowPass(2500, 400).Seed(69),
                              Struck(Saw, 180, 0.06f, 0.7f).Glide(110).LowPass(1800)},
                    .Peak = 0.6f,
                    .Drive = 2.0f};
        case SoundId::Wpn07Katana:  // whoosh of the blade, with the edge singing
            // The cutoff opens from 500 to 5000 Hz, the reverse of a gun shot, and the attack of
            // 0.07 s makes the noise swell instead of crack.
            return {.Tones = {NoiseBurst(0.22f, 0.9f).LowPass(500, 5000).Attack(0.07f).Seed(70),
                              Struck(Sine, 2200, 0.2f, 0.15f).Glide(3300).Attack(0.05f)},
                    .Peak = 0.6f};
        case SoundId::Wpn09SoundBlaster:  // a wobbling pulse of sound
            // Both tones climb to four times their starting pitch, 150 to 600 Hz and 75 to 300 Hz,
            // so they begin and end an octave apart.
            return {.Tones = {Struck(Square, 150, 0.5f, 0.7f)
                                  .Glide(600)
                                  .Vibrato(22, 3)
                                  .LowPass(3000)
                                  .Sustain(0.6f, 0.05f),
                              Struck(Sine, 75, 0.3f, 0.6f).Glide(300).Tremolo(18, 0.7f)},
                    .Peak = 0.7f};
        case SoundId::Wpn10TeslaGun:  // crackling arc
            return {
                .Tones = {NoiseBurst(0.3f, 0.8f, 3000)
                              .HighPass(1500)
                              .Tremolo(43, 0.9f)
                              .Sustain(0.5f, 0.05f)
                              .Seed(71),
                          Struck(Saw, 90, 0.28f, 0.5f).Vibrato(60, 12).LowPass(5000).Sustain(0.5f, 0.05f)},
                .Peak = 0.65f,
                .Drive = 1.8f};
        case SoundId::Wpn11ChargeGun:  // the stored energy let go in one falling blast
            // A quick rise from 400 to 1600 Hz leads in, and the falling blast enters at 0.07 s,
            // just before the rise ends at 0.08 s, so no silence falls between them.
            return {.Tones = {Struck(Sine, 400, 0.08f, 0.4f).Glide(1600).Attack(0.06f),
                              Struck(Saw, 1000, 0.3f, 0.8f).Glide(90).LowPass(4500, 400).At(0.07f),
                              Struck(Sine, 70, 0.3f, 0.8f).Glide(35).At(0.07f)},
                    .Peak = 0.8f,
                    .Drive = 1.6f};
        case SoundId::Wpn12Crossbow:  // the string's twang and the click of the release
            // The square at 105 Hz sits an octave below the 210 Hz string and gives it body.
            return {.Tones = {Struck(Triangle, 210, 0.28f, 0.8f).Glide(190).Vibrato(9, 0.3f),
                              Struck(Square, 105, 0.2f, 0.25f).LowPass(1200),
                              NoiseBurst(0.015f, 0.6f).HighPass(3000).Seed(72)},
                    .Peak = 0.65f};
        case SoundId::Wpn13Chainsaw:  // teeth biting in
            return {
                .Tones =
                    {Struck(Saw, 130, 0.35f, 0.8f).Vibrato(11, 2).Sustain(0.7f, 0.05f),
                     NoiseBurst(0.35f, 0.6f).LowPass(2600).Tremolo(31, 0.6f).Sustain(0.7f, 0.05f).Seed(73)},
                .Peak = 0.7f,
                .Drive = 3.0f};
        case SoundId::Wpn14Shuriken:  // a thin steel whistle past the ear
            // The third tone starts at 0.05 s and lasts 0.25 s, so it ends with the 0.3 s whistle.
            return {.Tones = {Struck(Sine, 3000, 0.3f, 0.5f).Glide(4500).Attack(0.08f),
                              NoiseBurst(0.2f, 0.4f).HighPass(4000).Attack(0.06f).Seed(74),
                              Struck(Triangle, 5200, 0.25f, 0.2f).At(0.05f)},
                    .Peak = 0.5f};
        case SoundId::WpnSoldier:  // a rifle at a distance: softer and duller than the player's own
            // Uses the lowest drive of all the Shot calls, 1.2, with a cutoff and length below the
            // pistol's.
            return Shot(0.08f, 6000, 450, 200, Saw, 1.2f, 75);
    }
    // Reached only by a value that matches no case, and gives a recipe without tones. Having no
    // default label lets a compiler that checks enum switches warn about an id without a case.
    return {};
}

}  // namespace halvorn
