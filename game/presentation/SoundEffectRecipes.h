#pragma once

#include "engine/audio/Synth.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

// What every sound effect of the game is made of. Each is short and has a shape of its own, so that a
// player can tell a coin from a bullet box, and a pistol from a rifle, without looking.
ClipRecipe SoundEffectRecipe(SoundId sound);

}  // namespace halvorn
